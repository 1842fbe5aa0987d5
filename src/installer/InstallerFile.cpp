#include "installer/InstallerFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileDataContainer.h"
#include "core/Log.h"

namespace ZYR {

namespace {

void log_failure(const char* what, const std::string& path)
{
    Log::log() << "Installation: " << what << " \"" << path << "\": " << std::strerror(errno) << "\n";
}

bool write_all(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void sync_folder_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool InstallerFile::exists(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return regular;
}

bool InstallerFile::is_plain_file(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && exists(path);
}

bool InstallerFile::read(const std::string& path, std::string& content)
{
    content.clear();
    return exists(path) && FileDataContainer::read_file(path.c_str(), content);
}

std::string InstallerFile::read_or_throw(const std::string& path)
{
    std::string content;
    if (!read(path, content)) {
        throw "Cannot open " + path;
    }
    return content;
}

std::string InstallerFile::temporary_path(const std::string& path)
{
    return path + "_new";
}

bool InstallerFile::write_atomic(const std::string& path, const std::string& content)
{
    const std::string temporary = temporary_path(path);
    // A left-over from an interrupted run; unlink removes a link, never its target.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        log_failure("cannot remove", temporary);
        return false;
    }
    mode_t mode = 0644;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        log_failure("cannot create", temporary);
        return false;
    }
    bool ok = write_all(fd, content);
    if (!ok) {
        log_failure("cannot write", temporary);
    }
    if (ok && ::fchmod(fd, mode) != 0) {
        log_failure("cannot set the mode of", temporary);
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        log_failure("cannot flush", temporary);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        log_failure("cannot close", temporary);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        log_failure("cannot rename over", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder_of(path);
    return true;
}

bool InstallerFile::copy(const std::string& source, const std::string& target)
{
    std::string content;
    if (!read(source, content)) {
        return false;
    }
    return write_atomic(target, content);
}

bool InstallerFile::remove(const std::string& path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    log_failure("cannot remove", path);
    return false;
}

bool InstallerFile::same_content(const std::string& a, const std::string& b)
{
    std::string first;
    std::string second;
    return read(a, first) && read(b, second) && first == second;
}

} // namespace ZYR
