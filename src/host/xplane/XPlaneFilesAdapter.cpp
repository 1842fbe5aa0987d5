/*
 * Builds the plug-in's paths from what the host reports: the library's own path for files of the
 * aircraft package, the preferences path for settings and state, and datarefs for livery, author
 * and description. The getters write into the caller's buffer through give. Those for state,
 * settings and menu files do more than name a file: once the path fits, they create its folder and
 * bring over a file of the older naming. For state files this can mean choosing between two
 * existing files, which migrate_state settles by content and time of writing.
 */
#include "host/xplane/XPlaneFilesAdapter.h"

#include <algorithm>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

#include <XPLMPlugin.h>
#include <XPLMUtilities.h>

#include "core/CyphredFileDataContainer.h"
#include "core/FileBackup.h"
#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "core/system/ScrambleKeys.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

// The library lies in plugins/ZYR/64 beneath the aircraft folder.
const std::size_t mLibraryFolderLength = std::strlen("plugins/ZYR/64");

// A path that does not fit gives an empty text.
bool give(char* out, std::size_t size, const std::string& path)
{
    if (out == nullptr || size == 0) {
        return false;
    }
    // The terminator needs a place too: a path of 10 characters fits only if size is 11 or more.
    if (path.size() >= size) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

std::string text(const char* value)
{
    return value == nullptr ? std::string() : std::string(value);
}

// The folder part of a path, as the host's own routine cuts it.
std::string folder_of(const char* path)
{
    // The host's routine cuts in place, so it gets a writable copy with its terminator.
    // "/a/b/c.xpl" becomes "/a/b", without a trailing separator.
    std::vector<char> buffer(path, path + std::strlen(path) + 1);
    XPLMExtractFileAndPath(buffer.data());
    return buffer.data();
}

} // namespace

XPlaneFilesAdapter::XPlaneFilesAdapter()
    : mSeparator(text(XPLMGetDirectorySeparator()))
    , mAuthor(XPLMFindDataRef("sim/aircraft/view/acf_author"))
    , mDescription(XPLMFindDataRef("sim/aircraft/view/acf_descrip"))
    , mLivery(XPLMFindDataRef("sim/aircraft/view/acf_livery_path"))
{
    // The separator must not be empty: livery_name compares with its first character, and the
    // folder names would run together without it.
    if (mSeparator.empty()) {
        mSeparator = "/";
    }
}

void XPlaneFilesAdapter::get_plugin_path(char* out, std::size_t size) const
{
    char path[PATH_SIZE] = {};
    // Only the path is wanted; the host accepts null for the name, signature and description.
    XPLMGetPluginInfo(XPLMGetMyID(), nullptr, path, nullptr, nullptr);
    path[PATH_SIZE - 1] = '\0';
    give(out, size, path);
}

std::string XPlaneFilesAdapter::plane_path() const
{
    char library[PATH_SIZE] = {};
    get_plugin_path(library, sizeof library);
    const std::string folder = folder_of(library);
    // Shorter cannot be an installed package: no aircraft folder then.
    return folder.size() < mLibraryFolderLength ? std::string()
                                                : folder.substr(0, folder.size() - mLibraryFolderLength);
}

void XPlaneFilesAdapter::get_plane_path(char* out, std::size_t size) const
{
    give(out, size, plane_path());
}

void XPlaneFilesAdapter::get_configfile_path(char* out, std::size_t size) const
{
    char plane[PATH_SIZE] = {};
    get_plane_path(plane, sizeof plane);
    std::string path = plane;
    // The aircraft path ends in a slash and the text added below begins with one, so one of them
    // has to go.
    if (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    give(out, size, path + "/plugins/ZYR/data/configuration.cfg");
}

void XPlaneFilesAdapter::get_image_path(char* out, std::size_t size, const char* name) const
{
    char plane[PATH_SIZE] = {};
    get_plane_path(plane, sizeof plane);
    // No slash is added here, as the aircraft path already ends in one. A null name gives the
    // folder itself.
    give(out, size, std::string(plane) + "plugins/ZYR/data/images/" + text(name));
}

void XPlaneFilesAdapter::get_sound_path(char* out, std::size_t size, const char* name) const
{
    char plane[PATH_SIZE] = {};
    get_plane_path(plane, sizeof plane);
    give(out, size, std::string(plane) + "plugins/ZYR/data/sounds/" + text(name));
}

std::string XPlaneFilesAdapter::prefs_folder() const
{
    char prefs[PATH_SIZE] = {};
    XPLMGetPrefsPath(prefs);
    prefs[PATH_SIZE - 1] = '\0';
    // The host's path names a file inside the preferences folder, so its last part is cut off.
    return folder_of(prefs);
}

std::string XPlaneFilesAdapter::settings_folder() const
{
    return prefs_folder() + mSeparator + "ZYR" + mSeparator;
}

void XPlaneFilesAdapter::get_settings_folder_path(char* out, std::size_t size) const
{
    give(out, size, settings_folder());
}

void XPlaneFilesAdapter::get_directory_separator(char* out, std::size_t size) const
{
    give(out, size, mSeparator);
}

std::string XPlaneFilesAdapter::read_bytes(XPLMDataRef reference, int max_bytes, int& count)
{
    // One byte more than can be read, all zero, so the text is terminated even when the item fills
    // max_bytes.
    std::vector<char> bytes(static_cast<std::size_t>(max_bytes) + 1, '\0');
    // No more than the item holds is asked for.
    const int size = reference == nullptr ? 0 : XPLMGetDatab(reference, nullptr, 0, 0);
    count = size <= 0 ? 0 : XPLMGetDatab(reference, bytes.data(), 0, std::min(size, max_bytes));
    if (count > max_bytes) {
        count = max_bytes;
    }
    // Built with an explicit length, so zero bytes inside the data are kept; the callers look for
    // the first one themselves.
    return std::string(bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0u);
}

std::string XPlaneFilesAdapter::livery_name(int max_bytes, const char* when_empty) const
{
    int n = 0;
    const std::string bytes = read_bytes(mLivery, max_bytes, n);
    // This also guarantees that the first zero byte found below is at index 1 or later, so looking
    // at the byte before it stays within the text.
    if (n <= 0 || bytes[0] == '\0') {
        return when_empty;
    }
    const auto is_separator = [this](char c) { return c == '/' || c == mSeparator[0]; };
    // The host hands the text in a zero-padded array: the byte after the name is
    // its trailing separator, or else the terminator.
    const std::string::size_type end = bytes.find('\0');
    if (end != std::string::npos) {
        // Either way the last of the n bytes is the one after the name. "liveries/Blue/" has its
        // zero at 14 and n is 14; "liveries/Blue" has it at 13 and n is also 14.
        n = static_cast<int>(is_separator(bytes[end - 1]) ? end : end + 1);
    }
    const std::size_t last = static_cast<std::size_t>(n) - 1; // never part of the name
    std::size_t start = 0;
    // Walks back from the byte before last to the nearest separator. In both examples last is 13
    // and the separator is at 8, so start is 9 and the name is the 4 characters "Blue". Without a
    // separator the name starts at 0.
    for (std::size_t i = last; i-- > 0;) {
        if (is_separator(bytes[i])) {
            start = i + 1;
            break;
        }
    }
    return bytes.substr(start, last > start ? last - start : 0);
}

std::string XPlaneFilesAdapter::old_name_part(XPLMDataRef reference, int max_bytes)
{
    int n = 0;
    std::string part = read_bytes(reference, max_bytes, n);
    // If there is no zero byte, find gives npos and the whole text is kept.
    part = part.substr(0, part.find('\0'));
    for (char& c : part) {
        if (c == '/') {
            c = '-';
        }
    }
    return part.substr(0, 20);
}

std::string XPlaneFilesAdapter::get_state_folder_path(const char* name, bool with_livery) const
{
    // The result ends in a separator, which callers need for appending a file name and
    // create_private_folder needs for seeing the last level.
    std::string folder = settings_folder() + text(name) + mSeparator;
    if (with_livery) {
        folder += livery_name(2048, "default") + mSeparator;
    }
    return folder;
}

std::string XPlaneFilesAdapter::get_old_statefile_path(const char* suffix) const
{
    // These names must match files that already exist, so any change to the parts or their limits
    // would leave old files unfound. Author "A/B", description "Jet", livery "Blue" and suffix
    // "_x" give "ZYR_A-BJet_Blue_status_x.prf".
    return prefs_folder() + mSeparator + "ZYR_" + old_name_part(mAuthor, 500) + old_name_part(mDescription, 260) + "_" +
        livery_name(1024, "") + "_status" + text(suffix) + ".prf";
}

std::string XPlaneFilesAdapter::get_old_settingsfile_path() const
{
    return prefs_folder() + mSeparator + "ZYR_" + old_name_part(mAuthor, 500) + old_name_part(mDescription, 260) +
        "_settings.prf";
}

std::string XPlaneFilesAdapter::get_generic_settings_file_path(const char* name, const char* file_name) const
{
    return get_state_folder_path(name, false) + text(file_name);
}

void XPlaneFilesAdapter::create_private_folder(const std::string& folder) const
{
    // The folders under the preferences folder hold the state: for the owner only.
    const std::string prefs = prefs_folder();
    // The missing levels are noted before anything is created, since afterwards all would exist.
    // Folders that were already there keep their permissions.
    std::vector<std::string> missing;
    // The search starts behind the separator that follows the preferences folder. With "/p" and
    // "/p/ZYR/A/" the levels are "/p/ZYR" and "/p/ZYR/A"; "/p" itself is never touched.
    for (std::size_t at = folder.find(mSeparator, prefs.size() + 1); at != std::string::npos;
         at = folder.find(mSeparator, at + 1)) {
        const std::string level = folder.substr(0, at);
        if (!level.empty() && !Helpers::directory_exists(level.c_str())) {
            missing.push_back(level);
        }
    }
    Helpers::create_directory(folder.c_str(), mSeparator.c_str());
    for (const std::string& level : missing) {
        chmod(level.c_str(), S_IRWXU);
    }
}

void XPlaneFilesAdapter::migrate(const std::string& old_path, const std::string& path)
{
    if (!Helpers::file_exists(old_path.c_str())) {
        return;
    }
    // The old file is deleted only once the copy has succeeded, so a failure at any point leaves
    // at least one file.
    if (FileBackup::copy_private(old_path.c_str(), path.c_str())) {
        Helpers::delete_file(old_path.c_str());
        Log::log() << "Moved " << old_path << " to " << path << "\n";
    } else {
        Log::log() << "Cannot move " << old_path << " to " << path << "; it stays where it is\n";
    }
}

void XPlaneFilesAdapter::migrate_state(const std::string& old_path, const std::string& path, const std::string& suffix)
{
    // With at most one of the two files present there is nothing to choose, and a plain move is
    // enough.
    if (!Helpers::file_exists(old_path.c_str()) || !Helpers::file_exists(path.c_str())) {
        migrate(old_path, path);
        return;
    }
    // Both are there after a failed delete, or a downgrade and an upgrade: the one
    // written last holds the later flights and stays the state file, the other becomes
    // its newest backup copy. One that holds nothing has no flights to keep.
    const std::string copy = FileBackup::get_backup_name(path.c_str(), 1);
    const bool old_holds = holds_state(old_path, suffix);
    const bool new_holds = holds_state(path, suffix);
    const bool old_is_later = written_later(old_path, path);
    // An old file without state never wins. One with state wins if it is later or if the new file
    // holds none; with state in both and equal times the new file stays.
    const bool old_wins = old_holds && (old_is_later || !new_holds);
    // If the old file wins, the new one is first kept as a backup and only then overwritten; when
    // the backup fails, the copy is not attempted. Otherwise the old file itself becomes the
    // backup.
    const bool kept = old_wins ? FileBackup::keep_as_newest_copy(path.c_str(), path.c_str()) &&
            FileBackup::copy_private(old_path.c_str(), path.c_str())
                               : FileBackup::keep_as_newest_copy(path.c_str(), old_path.c_str());
    if (!kept) {
        Log::log() << "Both " << old_path << " and " << path << " exist and cannot be put together; both stay\n";
        return;
    }
    // Reached only when both contents have been stored under the new naming.
    Helpers::delete_file(old_path.c_str());
    std::string outcome;
    if (old_wins) {
        outcome = old_path +
            (new_holds ? ", written last, now replaces " + path + ", and "
                       : " now replaces " + path + ", which holds no state, and ") +
            path;
    } else {
        outcome = path +
            (old_holds ? ", written last, stays, and " : " stays, as " + old_path + " holds no state, and ") + old_path;
    }
    Log::log() << "Both " << old_path << " and " << path << " exist: " << outcome << " is kept as " << copy << "\n";
}

bool XPlaneFilesAdapter::holds_state(const std::string& path, const std::string& suffix)
{
    std::unique_ptr<FileDataContainer> reader;
    // The suffix selects the reader, because the two economy files are stored in another form than
    // the rest and their items could not be counted with the plain one.
    if (suffix == "_defaulteconomy") {
        reader = std::make_unique<CyphredFileDataContainer>(
            ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    } else if (suffix == "_fseconomy") {
        reader = std::make_unique<CyphredFileDataContainer>(ScrambleKeys::get_key(ScrambleKeyId::fseconomy).c_str());
    } else {
        reader = std::make_unique<FileDataContainer>();
    }
    std::string content;
    // A failed read ends the test with true, before the items are counted.
    return !FileDataContainer::read_file(path.c_str(), content, FileDataContainer::MAX_FILE_BYTES) ||
        reader->count_items(content) > 0;
}

bool XPlaneFilesAdapter::written_later(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    // If either time is unknown the answer is no, which lets migrate_state keep the new file
    // unless it holds no state.
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) {
        return false;
    }
    // Nanoseconds decide only within the same second.
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

void XPlaneFilesAdapter::get_statefile_path(char* out, std::size_t size, const char* name, const char* suffix) const
{
    const std::string folder = get_state_folder_path(name, true);
    const std::string path = folder + "status" + text(suffix) + ".prf";
    // A path the caller cannot receive must not create folders or move files.
    if (!give(out, size, path)) {
        return;
    }
    create_private_folder(folder);
    // Runs at every request; once the old file is gone it ends at the first check. The caller has
    // its path already, whether or not the move succeeds.
    migrate_state(get_old_statefile_path(suffix), path, text(suffix));
}

void XPlaneFilesAdapter::give_settings_file(char* out, std::size_t size, const char* name, const char* file_name) const
{
    // Settings belong to the aircraft as a whole, so this folder has no livery level, unlike the
    // one for state files.
    const std::string path = get_generic_settings_file_path(name, file_name);
    if (!give(out, size, path)) {
        return;
    }
    create_private_folder(get_state_folder_path(name, false));
    // The older settings file moves into whichever of the two is asked for first.
    migrate(get_old_settingsfile_path(), path);
}

void XPlaneFilesAdapter::get_settingsfile_path(char* out, std::size_t size, const char* name) const
{
    give_settings_file(out, size, name, "settings.prf");
}

void XPlaneFilesAdapter::get_menufile_path(char* out, std::size_t size, const char* name) const
{
    give_settings_file(out, size, name, "menudata.prf");
}

} // namespace ZYR
