#include "core/FileBackup.h"

#include <algorithm>
#include <cstdio>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "helpers/Helpers.h"

namespace ZYR {

std::vector<std::string> FileBackup::mBackups;
std::vector<std::string> FileBackup::mKeptLogged;
const int FileBackup::mBackupsCount = 3;
void (*FileBackup::mStepObserver)() = nullptr;

void FileBackup::backup_if_not(const char* path)
{
    if (!was_backed_up(path)) {
        backup(path);
    }
}

bool FileBackup::was_backed_up(const char* path)
{
    return path != nullptr && std::find(mBackups.begin(), mBackups.end(), path) != mBackups.end();
}

void FileBackup::backup(const char* path)
{
    if (path == nullptr) {
        return;
    }
    // A FIFO or a device is never opened nor replaced. In the file's place the
    // save that follows refuses it and says so. The path is not marked: a file put
    // there later in the run gets its copy.
    const Helpers::PathKind kind = Helpers::path_kind(path);
    if (kind == Helpers::PathKind::SPECIAL) {
        return;
    }
    // Without a live file worth a copy, a rotation would only drop the oldest copy,
    // exactly when the copies are all the user has.
    if (kind == Helpers::PathKind::NOTHING) {
        keep_copies(path, "is missing");
        mBackups.emplace_back(path);
        return;
    }
    if (kind == Helpers::PathKind::FOLDER) {
        keep_copies(path, "is not a regular file");
        return;
    }
    if (FileDataContainer::is_oversized(path)) {
        return;
    }
    std::string live;
    if (!FileDataContainer::read_file(path, live, FileDataContainer::MAX_FILE_BYTES)) {
        return;
    }
    mBackups.emplace_back(path);
    if (FileDataContainer::holds_no_item(live)) {
        keep_copies(path, "is empty");
        return;
    }
    std::string newest;
    const std::string first = get_backup_name(path, 1);
    if (Helpers::file_exists(first.c_str()) &&
        FileDataContainer::read_file(first.c_str(), newest, FileDataContainer::MAX_FILE_BYTES) && newest == live) {
        // A run that ended before its save already rotated: rotating again would
        // only drop the oldest copy for a second copy of this one.
        return;
    }
    add_newest_copy(path, live);
}

bool FileBackup::keep_as_newest_copy(const char* path, const char* source)
{
    std::string content;
    return path != nullptr && FileDataContainer::read_file(source, content, FileDataContainer::MAX_FILE_BYTES) &&
        add_newest_copy(path, content);
}

bool FileBackup::add_newest_copy(const char* path, const std::string& content)
{
    int first_gap = mBackupsCount;
    for (int copy = 1; copy < mBackupsCount; ++copy) {
        if (Helpers::path_kind(get_backup_name(path, copy).c_str()) == Helpers::PathKind::NOTHING) {
            first_gap = copy;
            break;
        }
    }
    // In a copy's place, the copies stay as they are.
    for (int copy = 1; copy <= first_gap; ++copy) {
        const std::string name = get_backup_name(path, copy);
        if (Helpers::path_kind(name.c_str()) == Helpers::PathKind::SPECIAL) {
            FileDataContainer::log_not_regular(name.c_str());
            return false;
        }
    }
    // Each step renames a whole file over another, so a kill at any point leaves
    // only whole copies. The shift stops at the first missing copy: the gap an
    // interrupted rotation left is filled rather than pushed on to older copies.
    // Failed renames are ignored: the save that follows matters more than its copies.
    for (int copy = first_gap; copy >= 2; --copy) {
        const std::string older = get_backup_name(path, copy);
        const std::string newer = get_backup_name(path, copy - 1);
        std::rename(newer.c_str(), older.c_str());
        step_done();
    }
    const bool written = FileDataContainer::write_file(get_backup_name(path, 1).c_str(), content);
    step_done();
    return written;
}

void FileBackup::keep_copies(const char* path, const char* why)
{
    // Once per path and run: a path left unmarked is asked about again at each save.
    if (std::find(mKeptLogged.begin(), mKeptLogged.end(), path) != mKeptLogged.end()) {
        return;
    }
    mKeptLogged.emplace_back(path);
    Log::log() << path << " " << why << ": its backup copies are kept as they are\n";
}

std::string FileBackup::get_backup_name(const char* path, int copy)
{
    const std::string text = path == nullptr ? std::string() : std::string(path);
    const std::string::size_type dot = text.find_last_of('.');
    const bool has_extension = dot != std::string::npos && dot != 0 && text.size() - dot - 1 <= 31;
    const std::string number = std::to_string(copy);
    if (!has_extension) {
        return text + "_backup_" + number;
    }
    return text.substr(0, dot) + "_backup_" + number + "." + text.substr(dot + 1);
}

bool FileBackup::copy_private(const char* source, const char* target)
{
    std::string content;
    return FileDataContainer::read_file(source, content, FileDataContainer::MAX_FILE_BYTES) &&
        FileDataContainer::write_file(target, content);
}

void FileBackup::step_done()
{
    if (mStepObserver != nullptr) {
        mStepObserver();
    }
}

void FileBackup::set_step_observer_for_test(void (*observer)())
{
    mStepObserver = observer;
}

void FileBackup::forget_backups_for_test()
{
    mBackups.clear();
    mKeptLogged.clear();
}

} // namespace ZYR
