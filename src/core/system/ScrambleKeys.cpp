/*
 * Keeps one key word per scrambled file kind: a table holds the setting names and built-in words,
 * and a map holds only the keys that were overridden. A lookup tries the map first and falls back
 * to the table. Loading a settings file empties the map, then passes each value found through the
 * same check as a direct set.
 */
#include "core/DataContainer.h"
#include "core/system/ScrambleKeys.h"

#include <map>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {

namespace {

struct KeySetting {
    ScrambleKeyId id;
    const char* name;
    // Changing a word here changes the key for files already written with it.
    const char* built_in;
};

const KeySetting mKeySettings[] = {
    {ScrambleKeyId::standalone_economy, "standalone_economy", "brindlemoor"},
    {ScrambleKeyId::fseconomy, "fseconomy", "quarrytern"},
    {ScrambleKeyId::installation, "installation", "thornquill"},
};

const KeySetting& setting_of(ScrambleKeyId id)
{
    for (const KeySetting& setting : mKeySettings) {
        if (setting.id == id) {
            return setting;
        }
    }
    // An id outside the table gets the first entry, so callers always have a valid setting.
    return mKeySettings[0];
}

// A function-local static is built on first use, so keys can be read during the start-up of other
// static objects.
std::map<ScrambleKeyId, std::string>& mKeys()
{
    static std::map<ScrambleKeyId, std::string> keys;
    return keys;
}

bool is_key_word(const char* key)
{
    if (key == nullptr || key[0] == '\0') {
        return false;
    }
    for (const char* c = key; *c != '\0'; ++c) {
        if (*c < 'a' || *c > 'z') {
            return false;
        }
    }
    return true;
}

} // namespace

const char* ScrambleKeys::get_default_key(ScrambleKeyId id)
{
    return setting_of(id).built_in;
}

const char* ScrambleKeys::get_key_name(ScrambleKeyId id)
{
    return setting_of(id).name;
}

std::string ScrambleKeys::get_key(ScrambleKeyId id)
{
    const auto found = mKeys().find(id);
    return found == mKeys().end() ? std::string(get_default_key(id)) : found->second;
}

// A refused key leaves the one in force unchanged.
bool ScrambleKeys::set_key(ScrambleKeyId id, const char* key)
{
    if (!is_key_word(key)) {
        return false;
    }
    mKeys()[id] = key;
    return true;
}

void ScrambleKeys::reset_keys()
{
    mKeys().clear();
}

void ScrambleKeys::load_settings(const std::string& path)
{
    // Resetting first means that a key since removed from the file returns to its built-in word,
    // and that a refused value below leaves the built-in one.
    reset_keys();
    FileDataContainer file;
    if (path.empty() || !file.load(path.c_str())) {
        return;
    }
    for (const KeySetting& setting : mKeySettings) {
        if (!file.has_key(setting.name)) {
            continue;
        }
        std::string key;
        file.get_string(setting.name, key);
        if (!set_key(setting.id, key.c_str())) {
            Log::log() << "The scramble key " << setting.name << " in " << path
                       << " is not a word of lower-case letters a to z; the built-in key stays\n";
        }
    }
}

void ScrambleKeys::load_from_settings_folder(const ISimFilesAdapter& files)
{
    // Starts empty, so that an adapter which writes nothing is seen as an unknown folder.
    char folder[ISimFilesAdapter::PATH_SIZE] = "";
    files.get_settings_folder_path(folder, sizeof folder);
    if (folder[0] == '\0') {
        reset_keys();
        Log::log() << "Unknown settings folder; the built-in scramble keys stay\n";
        return;
    }
    // The name is appended as is, so the folder path must already end with its separator.
    load_settings(std::string(folder) + SETTINGS_FILE);
}

} // namespace ZYR
