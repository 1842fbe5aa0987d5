#include "installer/InstallerCommand.h"

#include "core/IDataProvider.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "installer/InstallerCommandAcf.h"
#include "installer/InstallerCommandCopy.h"
#include "installer/InstallerCommandDiff.h"
#include "installer/InstallerCommandJSON.h"
#include "installer/InstallerCommandLineReplace.h"
#include "installer/InstallerCommandLua.h"
#include "installer/InstallerCommandMove.h"
#include "installer/InstallerCommandSnd.h"
#include "installer/InstallerCommandTextReplace.h"
#include "installer/InstallerCommandVrConfig.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"

namespace ZYR {

InstallerCommand::InstallerCommand(const std::string& destination_path)
    : destination(destination_path)
{
}

InstallerCommand::~InstallerCommand() = default;

bool InstallerCommand::execute()
{
    if (backup && file_exists(destination)) {
        create_backup(destination);
    }
    return true;
}

bool InstallerCommand::unexecute()
{
    if (backup && backup_exists(destination)) {
        restore_backup(destination);
    }
    return true;
}

bool InstallerCommand::read_destination(std::string& content, bool optional, const char* error) const
{
    if (InstallerFile::read(destination, content)) {
        return true;
    }
    if (optional) {
        return false;
    }
    throw error + destination;
}

const std::string& InstallerCommand::get_destination_path() const
{
    return destination;
}

void InstallerCommand::backup_active(bool active)
{
    backup = active;
}

bool InstallerCommand::is_backup_active() const
{
    return backup;
}

bool InstallerCommand::file_exists(const std::string& path)
{
    return InstallerFile::exists(path);
}

std::string InstallerCommand::backup_path(const std::string& path)
{
    return path + ".backup";
}

bool InstallerCommand::backup_exists(const std::string& path)
{
    return InstallerFile::is_plain_file(backup_path(path));
}

void InstallerCommand::create_backup(const std::string& path)
{
    const std::string target = backup_path(path);
    // We only ever write plain files there: a link is not our backup, and it is
    // replaced (never followed) by the real one.
    if (InstallerFile::is_plain_file(target)) {
        Log::log() << "Backup kept: " << target << " already holds an earlier copy\n";
        return;
    }
    if (!InstallerFile::copy(path, target)) {
        throw std::string("Cannot create backup ") + target;
    }
    Log::log() << "Backup created: " << target << "\n";
}

void InstallerCommand::restore_backup(const std::string& path)
{
    const std::string source = backup_path(path);
    if (!InstallerFile::is_plain_file(source)) {
        return;
    }
    if (!InstallerFile::copy(source, path)) {
        throw std::string("Cannot restore backup ") + source;
    }
    InstallerFile::remove(source);
}

bool InstallerCommand::copy_file(const std::string& source, const std::string& target)
{
    return InstallerFile::copy(source, target);
}

std::string InstallerCommand::key_of(unsigned int index, const char* name)
{
    return "act." + std::to_string(index) + "." + name;
}

std::string InstallerCommand::required_value(const IDataProvider& store, const std::string& key,
                                             const char* missing_text)
{
    if (!store.has_key(key.c_str())) {
        throw std::string(missing_text) + key;
    }
    return value_or_empty(store, key);
}

std::string InstallerCommand::value_or_empty(const IDataProvider& store, const std::string& key)
{
    std::string value;
    store.get_string(key.c_str(), value);
    return value;
}

std::string InstallerCommand::required_path(const IDataProvider& store, unsigned int index, const char* name,
                                            const std::string& aircraft_folder, const char* missing_text)
{
    const std::string key = key_of(index, name);
    return InstallerPath::resolve(aircraft_folder, required_value(store, key, missing_text), key);
}

std::string InstallerCommand::decoded_value(const IDataProvider& store, const std::string& key, bool decode)
{
    std::string value = value_or_empty(store, key);
    if (decode) {
        Helpers::decode_string(value);
    }
    return value;
}

std::vector<std::pair<std::string, std::string>> InstallerCommand::replacement_pairs(const IDataProvider& store,
                                                                                     unsigned int index, bool decode)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (unsigned int m = 0;; ++m) {
        const std::string prefix = key_of(index, "rpl.") + std::to_string(m);
        const std::string find_key = prefix + ".f";
        const std::string replace_key = prefix + ".c";
        if (!store.has_key(find_key.c_str()) || !store.has_key(replace_key.c_str())) {
            break;
        }
        pairs.emplace_back(decoded_value(store, find_key, decode), decoded_value(store, replace_key, decode));
        InstallerPath::check_single_line(pairs.back().first, find_key);
        InstallerPath::check_single_line(pairs.back().second, replace_key);
    }
    return pairs;
}

bool InstallerCommand::optional_flag(const IDataProvider& store, unsigned int index)
{
    const std::string key = key_of(index, "optional");
    return store.has_key(key.c_str()) && value_or_empty(store, key) == "true";
}

void InstallerCommand::array_from_dataprovider(const IHotSpotsProvider& hotspots, const IDataProvider& store,
                                               std::vector<std::unique_ptr<InstallerCommand>>& commands,
                                               const std::string& aircraft_folder, unsigned int* entry)
{
    for (unsigned int index = 0;; ++index) {
        if (entry != nullptr) {
            *entry = index;
        }
        const std::string word_key = "act." + std::to_string(index);
        if (!store.has_key(word_key.c_str())) {
            break;
        }
        const std::string word = value_or_empty(store, word_key);
        std::unique_ptr<InstallerCommand> command;
        if (word == "copy") {
            command = InstallerCommandCopy::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "move") {
            command = InstallerCommandMove::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "acf") {
            command = InstallerCommandAcf::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "replacetext") {
            command = InstallerCommandTextReplace::from_dataprovider(store, index, aircraft_folder, true);
        } else if (word == "lua") {
            command = InstallerCommandLua::from_dataprovider(store, index, aircraft_folder, true);
        } else if (word == "snd") {
            command = InstallerCommandSnd::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "replaceline") {
            command = InstallerCommandLineReplace::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "applydiff") {
            command = InstallerCommandDiff::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "json") {
            command = InstallerCommandJSON::from_dataprovider(store, index, aircraft_folder);
        } else if (word == "vrconfig") {
            command = InstallerCommandVrConfig::from_dataprovider(hotspots, store, index, aircraft_folder);
        } else {
            throw std::string("Unknown command ") + word;
        }
        if (!command) {
            continue;
        }
        const std::string backup_key = key_of(index, "backup");
        if (store.has_key(backup_key.c_str())) {
            command->backup_active(value_or_empty(store, backup_key) == "1");
        }
        commands.push_back(std::move(command));
    }
}

} // namespace ZYR
