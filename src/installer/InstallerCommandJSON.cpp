#include "installer/InstallerCommandJSON.h"

#include <exception>

#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"

namespace ZYR {

namespace {

// The library does not check that the member an operation addresses (or, for
// "move", takes) has a container as its parent: an "add" there asserts, a
// "remove" is silently skipped.
void check_parent(const nlohmann::json& document, const nlohmann::json& operation, const char* key)
{
    if (!operation.is_object() || !operation.contains(key) || !operation.at(key).is_string()) {
        return; // the library reports a malformed operation itself
    }
    const nlohmann::json::json_pointer pointer(operation.at(key).get<std::string>());
    if (pointer.empty() || !document.contains(pointer.parent_pointer())) {
        return;
    }
    const nlohmann::json& parent = document.at(pointer.parent_pointer());
    if (!parent.is_object() && !parent.is_array()) {
        throw std::string("the parent of ") + pointer.to_string() + " is neither an object nor an array";
    }
}

// Applies the operations one by one so that each one's target can be checked
// against the document as the operations before it have left it.
nlohmann::json patched_document(nlohmann::json document, const nlohmann::json& patch)
{
    for (const nlohmann::json& operation : patch) {
        check_parent(document, operation, "path");
        check_parent(document, operation, "from");
        document = document.patch(nlohmann::json::array({operation}));
    }
    return document;
}

} // namespace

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
    if (!read_destination(content, optional, "Cannot open ")) {
        return true;
    }
    std::string patched;
    try {
        patched = patched_document(nlohmann::json::parse(content), patch_document).dump(4) + "\n";
    } catch (const std::string& reason) {
        throw "Installation: cannot apply the JSON patch to " + destination + ": " + reason;
    } catch (const std::exception& e) {
        // The library's own errors, and its assertions, which are made to throw.
        throw "Installation: cannot apply the JSON patch to " + destination + ": " + e.what();
    }
    if (!InstallerFile::write_atomic(destination, patched)) {
        throw "Cannot write " + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandJSON::from_dataprovider(const IDataProvider& store,
                                                                          unsigned int index,
                                                                          const std::string& aircraft_folder)
{
    const std::string diff_key = key_of(index, "diff");
    required_value(store, diff_key, "Installation: JSON diff not found ");
    const std::string patch = decoded_value(store, diff_key, true);
    const std::string destination = required_path(store, index, "dest", aircraft_folder, "Installation: Key not found");
    return std::make_unique<InstallerCommandJSON>(patch, destination, optional_flag(store, index));
}

} // namespace ZYR

namespace ZYR {

void InstallerCommandJSON::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                           const std::string& new_path, const std::string& destination,
                                           unsigned int index)
{
    const std::string old_text = InstallerFile::read_or_throw(old_path);
    const std::string new_text = InstallerFile::read_or_throw(new_path);
    std::string patch;
    try {
        patch = nlohmann::json::diff(nlohmann::json::parse(old_text), nlohmann::json::parse(new_text)).dump();
    } catch (const nlohmann::json::exception& e) {
        throw std::string("Cannot compare the JSON files: ") + e.what();
    }
    Helpers::encode_string(patch);
    receiver.set_string(("act." + std::to_string(index)).c_str(), "json");
    receiver.set_string(key_of(index, "diff").c_str(), patch.c_str());
    receiver.set_string(key_of(index, "dest").c_str(), destination.c_str());
}

} // namespace ZYR
