/*
 * Handles files as whole contents: reads go through FileDataContainer::read_file, writes through
 * Helpers::write_file_atomic, and copy chains the two with the content held in memory. Failures
 * come back as false, and write_atomic and remove also log the reason; read_or_throw turns a
 * failed read into a thrown text.
 */
#include "installer/InstallerFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "helpers/Files.h"

namespace ZYR {

namespace {

// Takes the reason from errno, so the caller must leave the failing call's value there or put it
// back, as write_atomic does.
void log_failure(const char* what, const std::string& path)
{
    Log::log() << "Installation: " << what << " \"" << path << "\": " << std::strerror(errno) << "\n";
}

// The log's words for each step of Helpers::WriteFailure, in its order.
const char* const mWriteSteps[] = {"cannot write", "cannot remove",          "cannot create",
                                   "cannot write", "cannot set the mode of", "cannot flush",
                                   "cannot close", "cannot rename over",     "cannot replace"};

} // namespace

bool InstallerFile::exists(const std::string& path)
{
    return Helpers::file_exists(path.c_str());
}

bool InstallerFile::is_plain_file(const std::string& path)
{
    // lstat looks at the link itself, so a symbolic link to a regular file fails the S_ISREG test.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && exists(path);
}

bool InstallerFile::read(const std::string& path, std::string& content)
{
    // The reader names a FIFO or a device it refuses.
    return FileDataContainer::read_file(path.c_str(), content);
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
    // A new file gets 0644; an existing one keeps its permission bits. The mask drops the file
    // type: 0100755 becomes 0755.
    unsigned int mode = 0644;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    }
    Helpers::WriteFailure failure;
    if (Helpers::write_file_atomic(path, temporary, content, mode, failure)) {
        return true;
    }
    if (failure.step == Helpers::WriteFailure::NOT_REGULAR) {
        FileDataContainer::log_not_regular(path.c_str());
        return false;
    }
    // log_failure reads errno, which later calls may have changed, so the error kept in failure is
    // put back first.
    errno = failure.error;
    // A failed rename is reported against the target, the other steps against the temporary file.
    log_failure(mWriteSteps[failure.step], failure.step == Helpers::WriteFailure::RENAME ? path : temporary);
    return false;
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
    // A file that is already absent counts as removed, so removing twice succeeds both times.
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
    // Both reads must succeed, so two missing files do not count as the same.
    return read(a, first) && read(b, second) && first == second;
}

} // namespace ZYR
