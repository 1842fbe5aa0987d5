#pragma once
#include <cstddef>
#include <string>

namespace ZYR {

namespace Helpers {

// Files and folders. Nothing here waits on a FIFO or a device in a file's place.
// Whether a regular file is at path, through links; nothing is opened.
bool file_exists(const char* path);
bool directory_exists(const char* path);
// What is at path, through links, found without opening it.
enum class PathKind {
    NOTHING,
    REGULAR,
    FOLDER,
    SPECIAL // a FIFO, a device, a socket
};
PathKind path_kind(const char* path);
// False when the source cannot be read or the target cannot be created, written or closed.
bool copy_file(const char* source, const char* target);
// 0 when the file is gone afterwards or was never there; -1 when it could not be removed.
int delete_file(const char* path);
bool create_directory(const char* path, const char* separator);

// The whole of a plain file. False, with content empty, when the file cannot be
// opened or is no plain file, and when reading breaks off; only then, when
// given, broken is set. not_regular, when given, is set when a FIFO or a
// device is at path, which is never read. A file of more than limit bytes is
// refused, its size then set in oversize when given: its size is asked before
// reading, and no more than limit bytes and one are ever read. Logs nothing:
// each caller says it in its own words.
bool read_file(const char* path, std::string& content, bool* broken = nullptr, bool* not_regular = nullptr,
               std::size_t limit = static_cast<std::size_t>(-1), std::size_t* oversize = nullptr);

// The step an atomic write stopped at, and the error of the system there.
struct WriteFailure {
    enum Step {
        NONE,
        REMOVE_LEFTOVER,
        CREATE,
        WRITE,
        SET_MODE,
        FLUSH,
        CLOSE,
        RENAME,
        NOT_REGULAR // a FIFO or a device is in the file's place; error is 0
    };
    Step step = NONE;
    int error = 0;
};

// Writes content to path through temporary, a file beside it that a write
// left over is removed first, then renamed over path: path holds the old or
// the new content, never a part of it. The file gets mode; links are never
// followed, and a FIFO or a device at path is left as it is. Logs nothing: on false, failure tells the caller where it broke.
bool write_file_atomic(const std::string& path, const std::string& temporary, const std::string& content,
                       unsigned int mode, WriteFailure& failure);

} // namespace Helpers

} // namespace ZYR
