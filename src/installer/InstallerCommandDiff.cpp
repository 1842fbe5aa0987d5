#include "installer/InstallerCommandDiff.h"

#include <stdexcept>

#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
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
    if (!read_destination(target_bytes, optional, "Cannot open ")) {
        return true;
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
                                                                          unsigned int index,
                                                                          const std::string& aircraft_folder)
{
    const char* missing = "Installation: Key not found";
    const std::string source = required_path(store, index, "src", aircraft_folder, missing);
    const std::string destination = required_path(store, index, "dest", aircraft_folder, missing);
    InstallerPath::check_distinct(source, destination, key_of(index, "dest"));
    return std::make_unique<InstallerCommandDiff>(source, destination, optional_flag(store, index));
}

} // namespace ZYR

namespace ZYR {

void InstallerCommandDiff::to_datareceiver(IDataReceiver& receiver, const std::string& old_path,
                                           const std::string& new_path, const std::string& destination,
                                           const std::string& folder, unsigned int index, float time_limit_s)
{
    std::string old_bytes;
    std::string new_bytes;
    InstallerFile::read(old_path, old_bytes);
    InstallerFile::read(new_path, new_bytes);
    std::wstring old_text;
    std::wstring new_text;
    if (!Utf8::decode(old_bytes, old_text, true) || !Utf8::decode(new_bytes, new_text, true)) {
        throw std::string("Cannot make a patch of files that are not UTF-8 text");
    }
    DiffMatchPatch dmp;
    dmp.Diff_Timeout = time_limit_s;
    DiffMatchPatch::Clock::time_point deadline = DiffMatchPatch::Clock::time_point::max();
    if (time_limit_s > 0) {
        deadline = DiffMatchPatch::Clock::now() + std::chrono::microseconds(static_cast<long long>(time_limit_s * 1e6));
    }
    DiffMatchPatch::Diffs diffs = dmp.diff_main(old_text, new_text, true, deadline);
    dmp.diff_cleanupEfficiency(diffs);
    std::wstring patch = dmp.patch_toText(dmp.patch_make(old_text, diffs));
    Helpers::encode_string(patch);
    const std::string file = std::to_string(index) + ".stx";
    if (!InstallerFile::write_atomic(file, Utf8::encode(patch))) {
        throw "Unable to write " + file;
    }
    receiver.set_string(("act." + std::to_string(index)).c_str(), "applydiff");
    receiver.set_string(key_of(index, "src").c_str(), (folder + file).c_str());
    receiver.set_string(key_of(index, "dest").c_str(), destination.c_str());
}

} // namespace ZYR
