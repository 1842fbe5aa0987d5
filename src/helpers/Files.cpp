/*
 * File helpers over POSIX calls that report failure through return values and optional flags.
 * Reading opens a path without waiting, accepts regular files alone and enforces a size limit both
 * before and during the read. Writing goes to a temporary file that is completed and flushed
 * before a rename puts it in place. The smaller helpers test, copy and delete paths and create
 * folders together with their parents.
 */
#include "helpers/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/Log.h"
#include "helpers/Strings.h"

namespace ZYR {

namespace {

// Opening a FIFO waits for its other end, and reading a device may never end:
// the open does not wait, and only a regular file is kept open. -1 otherwise.
int open_regular(const char* path, bool& not_regular)
{
    not_regular = false;
    struct stat status {};
    if (::stat(path, &status) != 0) {
        return -1;
    }
    // Checked again once open, in case the file was swapped in between.
    const int fd = S_ISREG(status.st_mode) ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        return fd;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    // The status is the latest one obtained, so a file swapped before the open is judged by what
    // was really opened. Folders and missing paths do not set the flag.
    not_regular = !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
    return -1;
}

} // namespace

bool Helpers::file_exists(const char* path)
{
    // Asked of the file system alone: opening a device or a FIFO could start or hang something.
    return path_kind(path) == PathKind::REGULAR;
}

bool Helpers::directory_exists(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

Helpers::PathKind Helpers::path_kind(const char* path)
{
    struct stat info {};
    // stat follows links: a link to a file counts as REGULAR, and a link whose target is gone
    // counts as NOTHING.
    if (path == nullptr || stat(path, &info) != 0) {
        return PathKind::NOTHING;
    }
    return S_ISREG(info.st_mode) ? PathKind::REGULAR : S_ISDIR(info.st_mode) ? PathKind::FOLDER : PathKind::SPECIAL;
}

bool Helpers::copy_file(const char* source, const char* target)
{
    std::FILE* in = std::fopen(source, "rb");
    if (in == nullptr) {
        return false;
    }
    // Opening for writing empties an existing target at once, so a copy that fails later leaves a
    // partial file behind.
    std::FILE* out = std::fopen(target, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (std::fwrite(buffer, 1, n, out) != n) {
            ok = false;
            break;
        }
    }
    // fread returns 0 both at the end and on an error; this tells the two apart.
    if (std::ferror(in)) {
        ok = false;
    }
    std::fclose(in);
    // Closing writes out what is still buffered, so a full disk may show up first here.
    if (std::fclose(out) != 0) {
        ok = false;
    }
    return ok;
}

int Helpers::delete_file(const char* path)
{
    struct stat info {};
    // lstat looks at the link itself, so a link with a missing target is still found and removed.
    if (lstat(path, &info) != 0) {
        return 0; // nothing to remove
    }
    return std::remove(path) == 0 ? 0 : -1;
}

bool Helpers::create_directory(const char* path, const char* separator)
{
    if (path == nullptr || separator == nullptr || separator[0] == '\0') {
        return false;
    }
    std::vector<char*> components;
    string_split(path, separator[0], components);
    if (directory_exists(path)) {
        clear_string_split(components);
        return true;
    }
    if (components.empty()) {
        return false;
    }
    const std::size_t path_length = std::strlen(path);
    // Measured before the components are cleared, as the last one is needed. For "a/b/c" the cut
    // is 2 and the parent "a/b"; for "logs" the cut exceeds the path and the parent is empty.
    const std::size_t cut = std::strlen(components.back()) + std::strlen(separator);
    clear_string_split(components);
    const std::string parent(path, cut < path_length ? path_length - cut : 0);
    // Missing parents are created by recursion, outermost first, because mkdir makes a single
    // level. An empty parent needs no folder.
    const bool parent_ready =
        parent.empty() || directory_exists(parent.c_str()) || create_directory(parent.c_str(), separator);
    if (!parent_ready) {
        return false;
    }
    const int result = mkdir(path, 0755);
    if (result == 0) {
        return true;
    }
    Log::log() << "Cannot create directory " << path << " - Error " << result << "\n";
    return false;
}

// On false the content is empty. broken marks a read error, not_regular a special file and
// oversize a file above the limit; a missing file or lack of memory leaves these flags at their
// cleared values.
bool Helpers::read_file(const char* path, std::string& content, bool* broken, bool* not_regular, std::size_t limit,
                        std::size_t* oversize)
{
    content.clear();
    if (broken != nullptr) {
        *broken = false;
    }
    if (not_regular != nullptr) {
        *not_regular = false;
    }
    if (oversize != nullptr) {
        *oversize = 0;
    }
    if (path == nullptr) {
        return false;
    }
    bool other = false;
    const int fd = open_regular(path, other);
    if (not_regular != nullptr) {
        *not_regular = other;
    }
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && static_cast<unsigned long long>(status.st_size) > limit) {
        ::close(fd);
        if (oversize != nullptr) {
            *oversize = static_cast<std::size_t>(status.st_size);
        }
        return false;
    }
    // After fdopen succeeds, the stream owns the descriptor and fclose closes it; until then it
    // has to be closed by hand.
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (file == nullptr) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    bool failed = false;
    bool grown = false;
    try {
        content.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        for (;;) {
            // A file that grew since its size was asked shows by one byte past the limit.
            const std::size_t left = limit - content.size();
            // With a limit of 100 and a file of 100 bytes, the last round asks for one byte and
            // gets none, so the read succeeds; one more byte would mean the file has grown.
            const std::size_t wanted = left == 0 ? 1 : left < sizeof buffer ? left : sizeof buffer;
            const std::size_t n = std::fread(buffer, 1, wanted, file);
            if (n == 0) {
                break;
            }
            if (left == 0) {
                grown = true;
                break;
            }
            content.append(buffer, n);
        }
        failed = std::ferror(file) != 0;
    } catch (const std::bad_alloc&) { // no memory for it
        std::fclose(file);
        // Assigning a new string gives up the old buffer, where clear may keep its capacity.
        content = std::string();
        return false;
    }
    std::fclose(file);
    if (grown) {
        if (oversize != nullptr) {
            *oversize = content.size() + 1;
        }
        content = std::string();
        return false;
    }
    if (failed) {
        content = std::string();
        if (broken != nullptr) {
            *broken = true;
        }
        return false;
    }
    return true;
}

namespace {

bool write_all(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is repeated.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            // A write of zero bytes sets no error of its own, and the caller records errno.
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a rename durable; a failure here leaves a complete file either way.
void sync_folder_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept, so "/x" yields "/" and not an empty name; a bare file name means the
    // current folder.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The temporary path must be on the same file system as the target, because rename cannot move a
// file across. Until the rename succeeds, the old file at path stays untouched.
bool Helpers::write_file_atomic(const std::string& path, const std::string& temporary, const std::string& content,
                                unsigned int mode, WriteFailure& failure)
{
    failure = WriteFailure();
    // Takes errno as it stands, so it must run straight after the failed call, before another call
    // can change it.
    auto fail = [&failure](WriteFailure::Step step) {
        failure.step = step;
        failure.error = errno;
    };
    // Only a regular file is replaced; a link is, as a link, and a folder
    // fails the rename.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode) &&
        !S_ISDIR(existing.st_mode)) {
        failure.step = WriteFailure::NOT_REGULAR;
        return false;
    }
    // unlink removes a link, never its target.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        fail(WriteFailure::REMOVE_LEFTOVER);
        return false;
    }
    // O_EXCL makes the open fail if something has appeared under this name since the unlink. The
    // file is private to its owner until fchmod sets the requested mode, which the umask does not
    // alter.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        fail(WriteFailure::CREATE);
        return false;
    }
    // The chain stops at the first failure. Flushing before the rename keeps the final name from
    // pointing at data that has not reached the disk.
    if (!write_all(fd, content)) {
        fail(WriteFailure::WRITE);
    } else if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        fail(WriteFailure::SET_MODE);
    } else if (::fsync(fd) != 0) {
        fail(WriteFailure::FLUSH);
    }
    // The descriptor is closed in either case, but an earlier failure is kept as the one reported.
    if (::close(fd) != 0 && failure.step == WriteFailure::NONE) {
        fail(WriteFailure::CLOSE);
    }
    if (failure.step == WriteFailure::NONE && ::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(WriteFailure::RENAME);
    }
    // The error is already stored, so removing the temporary file cannot overwrite it.
    if (failure.step != WriteFailure::NONE) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder_of(path);
    return true;
}

} // namespace ZYR
