#include "core/FileBackup.h"

#include <algorithm>
#include <cstdio>

#include "core/FileDataContainer.h"
#include "helpers/Helpers.h"

namespace ZYR {

std::vector<std::string> FileBackup::mBackups;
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
    if (Helpers::path_kind(path) == Helpers::PathKind::SPECIAL) {
        return;
    }
    mBackups.emplace_back(path);
    // Each step renames a whole file over another, so a kill at any point leaves
    // only whole copies. The shift stops at the first missing copy: the gap an
    // interrupted rotation left is filled rather than pushed on to older copies.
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
            return;
        }
    }
    std::string live;
    const bool has_live = Helpers::file_exists(path) && FileDataContainer::read_file(path, live);
    std::string newest;
    const std::string first = get_backup_name(path, 1);
    if (has_live && FileDataContainer::read_file(first.c_str(), newest) && newest == live) {
        // A run that ended before its save already rotated: rotating again would
        // only drop the oldest copy for a second copy of this one.
        return;
    }
    // Failures are ignored: the save that follows matters more than its copies.
    for (int copy = first_gap; copy >= 2; --copy) {
        const std::string older = get_backup_name(path, copy);
        const std::string newer = get_backup_name(path, copy - 1);
        std::rename(newer.c_str(), older.c_str());
        step_done();
    }
    if (has_live) {
        FileDataContainer::write_file(first.c_str(), live);
        step_done();
    }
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
    return FileDataContainer::read_file(source, content) && FileDataContainer::write_file(target, content);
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
}

} // namespace ZYR
