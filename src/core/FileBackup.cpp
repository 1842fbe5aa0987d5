#include "core/FileBackup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "helpers/Helpers.h"

namespace ZYR {

std::vector<std::string> FileBackup::mBackups;
std::vector<std::string> FileBackup::mKeptLogged;
const int FileBackup::mBackupsCount = 3;
void (*FileBackup::mStepObserver)() = nullptr;

void FileBackup::backup_if_not(const char* path, const FileDataContainer& reader)
{
    if (!was_backed_up(path)) {
        backup(path, reader);
    }
}

bool FileBackup::was_backed_up(const char* path)
{
    return path != nullptr && std::find(mBackups.begin(), mBackups.end(), path) != mBackups.end();
}

void FileBackup::backup(const char* path, const FileDataContainer& reader)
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
        bool copies = false;
        for (int copy = 1; copy <= mBackupsCount; ++copy) {
            copies = copies || Helpers::path_kind(get_backup_name(path, copy).c_str()) != Helpers::PathKind::NOTHING;
        }
        if (copies) {
            keep_copies(path, "is missing");
        } else {
            log_once(path, std::string(path) + " does not exist yet: there is no earlier state to keep\n");
        }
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
    // The loader's answer: a file it takes no item from starts the aircraft as built.
    if (reader.count_items(live) == 0) {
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
    // A copy that could not move stops the shift: the next one would be renamed over it.
    for (int copy = first_gap; copy >= 2; --copy) {
        const std::string older = get_backup_name(path, copy);
        const std::string newer = get_backup_name(path, copy - 1);
        if (std::rename(newer.c_str(), older.c_str()) != 0) {
            const int error = errno;
            Log::log() << "Cannot rename " << newer << " to " << older << " (" << std::strerror(error)
                       << "): the backup copies stay as they are from there, and no newer copy is made\n";
            return false;
        }
        step_done();
    }
    const bool written = FileDataContainer::write_file(get_backup_name(path, 1).c_str(), content);
    step_done();
    return written;
}

void FileBackup::keep_copies(const char* path, const char* why)
{
    log_once(path, std::string(path) + " " + why + ": its backup copies are kept as they are\n");
}

void FileBackup::log_once(const char* path, const std::string& line)
{
    // A path left unmarked is asked about again at each save.
    if (std::find(mKeptLogged.begin(), mKeptLogged.end(), path) != mKeptLogged.end()) {
        return;
    }
    mKeptLogged.emplace_back(path);
    Log::log(line.c_str());
}

std::string FileBackup::get_backup_name(const char* path, int copy)
{
    return name_beside(path, "_backup_" + std::to_string(copy));
}

std::string FileBackup::name_beside(const char* path, const std::string& tag)
{
    const std::string text = path == nullptr ? std::string() : std::string(path);
    const std::string::size_type dot = text.find_last_of('.');
    const bool has_extension = dot != std::string::npos && dot != 0 && text.size() - dot - 1 <= 31;
    if (!has_extension) {
        return text + tag;
    }
    return text.substr(0, dot) + tag + "." + text.substr(dot + 1);
}

std::string FileBackup::set_aside_if_oversized(const char* path)
{
    const std::size_t size = FileDataContainer::size_above_bound(path);
    if (size == 0) {
        return "";
    }
    // Never over an earlier one: each holds what the user may want back.
    std::string kept;
    for (int n = 1; n <= 1000 && kept.empty(); ++n) {
        const std::string name = name_beside(path, "_too_big_" + std::to_string(n));
        if (Helpers::path_kind(name.c_str()) == Helpers::PathKind::NOTHING) {
            kept = name;
        }
    }
    const bool moved = !kept.empty() && std::rename(path, kept.c_str()) == 0;
    const int error = errno;
    if (!moved) {
        // Left in place, it is refused: neither read nor saved over.
        Log::log() << "Cannot set aside " << path << " (" << (kept.empty() ? "no free name" : std::strerror(error))
                   << ")\n";
        return "";
    }
    Log::log() << path << " is " << size << " bytes, more than the " << FileDataContainer::MAX_FILE_BYTES
               << " a stored file can hold: it is kept as " << kept << ", and a new one is saved in its place\n";
    return kept;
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
