#pragma once
#include <string>
#include <vector>

namespace ZYR {

class FileDataContainer;

// Three rotating copies of a state file, made once per path and run just
// before its first save: copy 1 is the newest, copy 3 the oldest. A live file
// that is missing, holds no item, is no regular file or is too big to read
// rotates nothing: the copies stay as they are, and one line says so.
class FileBackup
{
public:
    FileBackup() = default;
    virtual ~FileBackup() = default;

    // reader reads the live file as its saves write it (plain, or scrambled with its key).
    static void backup_if_not(const char* path, const FileDataContainer& reader);
    static bool was_backed_up(const char* path);
    static void backup(const char* path, const FileDataContainer& reader);
    // "<stem>_backup_<copy>.<extension>", beside the file.
    static std::string get_backup_name(const char* path, int copy);
    // A file too big to be read at path is renamed beside it, byte for byte, to
    // "<stem>_too_big_<n>.<extension>" with the first n free, so that a new one can be
    // saved in its place; one line names both and the size. The new name, or empty when
    // nothing was set aside.
    static std::string set_aside_if_oversized(const char* path);
    // Replaces target by a copy of source that only its owner can read, as a
    // whole or not at all; false when source cannot be read or target not written.
    static bool copy_private(const char* source, const char* target);
    // Shifts the copies of path and makes source's content its copy 1; false, the
    // copies shifted or not, when source cannot be read or the copy not written.
    static bool keep_as_newest_copy(const char* path, const char* source);

    // Forgets which paths were backed up, as a new run would.
    static void forget_backups_for_test();
    // Called after each rename or copy of a rotation, so a test can stop it there.
    static void set_step_observer_for_test(void (*observer)());

private:
    static void step_done();
    static void keep_copies(const char* path, const char* why);
    // Once per path and run.
    static void log_once(const char* path, const std::string& line);
    // "<stem><tag>.<extension>", beside the file.
    static std::string name_beside(const char* path, const std::string& tag);
    static bool add_newest_copy(const char* path, const std::string& content);

    static void (*mStepObserver)();
    static std::vector<std::string> mBackups;
    // Paths whose kept copies were logged.
    static std::vector<std::string> mKeptLogged;
    static const int mBackupsCount;
};

} // namespace ZYR
