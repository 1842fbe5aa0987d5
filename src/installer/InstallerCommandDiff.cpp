#include "installer/InstallerCommandDiff.h"

#include <stdexcept>

#include "core/Helpers.h"
#include "core/Log.h"
#include "installer/DiffMatchPatch.h"
#include "installer/InstallerFile.h"
#include "installer/InstallerPath.h"
#include "installer/Utf8.h"

namespace ZYR {

InstallerCommandDiff::InstallerCommandDiff(const std::string& patch_path, const std::string& destination_path,
    bool is_optional)
    : InstallerCommand(destination_path)
    , optional(is_optional)
    , diff_path(patch_path)
{
}

bool InstallerCommandDiff::execute()
{
    InstallerCommand::execute();
    Log::log() << "Applying diff to " << destination << "\n";
    std::string target_bytes;
    if (!InstallerFile::read(destination, target_bytes)) {
        if (optional) {
            return true;
        }
        throw "Cannot open " + destination;
    }
    std::string patch_bytes;
    InstallerFile::read(diff_path, patch_bytes);
    if (patch_bytes.empty()) {
        return true;
    }
    std::wstring patch_text;
    std::wstring target;
    if (!Utf8::decode(patch_bytes, patch_text, true)) {
        throw "Installation: the patch file " + diff_path + " is not UTF-8 text";
    }
    // Written back only when read whole: a text we cannot hold would come out shortened.
    if (!Utf8::decode(target_bytes, target, true)) {
        throw "Installation: " + destination + " is not UTF-8 text and is left unchanged";
    }
    Helpers::decode_string(patch_text);

    DiffMatchPatch dmp;
    DiffMatchPatch::Patches patches;
    try {
        patches = dmp.patch_fromText(patch_text);
    } catch (const std::invalid_argument&) {
        throw "Installation: the patch file " + diff_path + " is damaged";
    }
    std::vector<bool> applied;
    const std::wstring patched = dmp.patch_apply(patches, target, applied);
    for (std::size_t i = 0; i < applied.size(); ++i) {
        if (!applied[i]) {
            Log::log() << "Patch " << i + 1 << " of " << applied.size() << " does not apply to " << destination << "\n";
        }
    }
    if (!InstallerFile::write_atomic(destination, Utf8::encode(patched))) {
        throw "Cannot write " + destination;
    }
    return true;
}

std::unique_ptr<InstallerCommand> InstallerCommandDiff::from_dataprovider(const IDataProvider& store,
    unsigned int index, const std::string& aircraft_folder)
{
    const char* missing = "Installation: Key not found";
    const std::string source = required_path(store, index, "src", aircraft_folder, missing);
    const std::string destination = required_path(store, index, "dest", aircraft_folder, missing);
    InstallerPath::check_distinct(source, destination, key_of(index, "dest"));
    return std::make_unique<InstallerCommandDiff>(source, destination, optional_flag(store, index));
}

} // namespace ZYR
