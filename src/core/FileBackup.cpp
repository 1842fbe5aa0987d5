#include "core/FileBackup.h"

#include <algorithm>

#include "core/FileDataContainer.h"
#include "helpers/Helpers.h"

namespace ZYR {

std::vector<std::string> FileBackup::mBackups;
const int FileBackup::mBackupsCount = 3;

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
    // Failures are ignored: the save that follows matters more than its copies.
    for (int copy = mBackupsCount; copy >= 1; --copy) {
        const std::string target = get_backup_name(path, copy);
        Helpers::delete_file(target.c_str());
        const std::string source = copy == 1 ? std::string(path) : get_backup_name(path, copy - 1);
        if (Helpers::file_exists(source.c_str())) {
            copy_private(source.c_str(), target.c_str());
        }
    }
    mBackups.emplace_back(path);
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

void FileBackup::forget_backups_for_test()
{
    mBackups.clear();
}

} // namespace ZYR
