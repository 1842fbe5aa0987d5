#pragma once
#include <string>

namespace ZYR {

class ISimFilesAdapter;

// The files that are written scrambled, each with its own key.
enum class ScrambleKeyId : int {
    standalone_economy = 0, // its economy file and the aircraft state under it
    fseconomy = 1,          // the same for the online economy service
    installation = 2,       // the package's installation status
};

// The one place the scramble keys are read from. Each key is a setting whose
// default is the built-in word; files written with the defaults read back the
// same. Scrambling only obscures a file: it gives no integrity and no secrecy.
class ScrambleKeys
{
public:
    // The optional settings file in the plug-in's settings folder: one
    // "name=word" line per key, the names those of get_key_name.
    static constexpr const char* SETTINGS_FILE = "scramble_keys.prf";

    ScrambleKeys() = delete;

    static std::string get_key(ScrambleKeyId id);
    // Accepts only a non-empty word of lower-case ASCII letters; false otherwise.
    static bool set_key(ScrambleKeyId id, const char* key);
    static const char* get_default_key(ScrambleKeyId id);
    static void reset_keys();

    // The key's name in the settings file.
    static const char* get_key_name(ScrambleKeyId id);
    // Back to the built-in keys, then every key the file sets. A missing file
    // keeps the built-in keys; a value that is not a key word is refused with a
    // log line naming the key, never showing the value.
    static void load_settings(const std::string& path);
    // The settings file of the plug-in's settings folder. Must run before any
    // scrambled file is read, as a changed key reads files differently.
    static void load_from_settings_folder(const ISimFilesAdapter& files);
};

} // namespace ZYR
