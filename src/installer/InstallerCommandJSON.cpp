#include "installer/InstallerCommandJSON.h"

#include "core/Log.h"
#include "installer/InstallerFile.h"

namespace ZYR {

InstallerCommandJSON::InstallerCommandJSON(const std::string& patch, const std::string& destination_path,
    bool is_optional)
    : InstallerCommand(destination_path)
    , optional(is_optional)
{
    try {
        patch_document = nlohmann::json::parse(patch);
    } catch (const nlohmann::json::exception& e) {
        throw "Installation: invalid JSON patch for " + destination + ": " + e.what();
    }
    if (!patch_document.is_array()) {
        throw "Installation: the JSON patch for " + destination + " is not a list of operations";
    }
}

bool InstallerCommandJSON::execute()
{
    InstallerCommand::execute();
    Log::log() << "Applying JSON to " << destination << "\n";
    std::string content;
    if (!InstallerFile::read(destination, content)) {
        if (optional) {
            return true;
        }
        throw "Cannot open " + destination;
    }
    std::string patched;
    try {
        patched = nlohmann::json::parse(content).patch(patch_document).dump(4) + "\n";
    } catch (const nlohmann::json::exception& e) {
        throw "Installation: cannot apply the JSON patch to " + destination + ": " + e.what();
    }
    if (!InstallerFile::write_atomic(destination, patched)) {
        throw "Cannot write " + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandJSON::from_dataprovider(const IDataProvider& store,
    unsigned int index, const std::string& aircraft_folder)
{
    const std::string diff_key = key_of(index, "diff");
    required_value(store, diff_key, "Installation: JSON diff not found ");
    const std::string patch = decoded_value(store, diff_key, true);
    const std::string destination = required_path(store, index, "dest", aircraft_folder, "Installation: Key not found");
    return std::make_unique<InstallerCommandJSON>(patch, destination, optional_flag(store, index));
}

} // namespace ZYR
