#pragma once
#include <string>

namespace ZYR {

// File primitives of the installer. Every rewrite of an aircraft file goes
// through write_atomic, so a failure part-way leaves the old file whole.
class InstallerFile
{
public:
    InstallerFile() = delete;

    // True when a regular file is at path, through links. Nothing is opened, so a
    // FIFO or a device there is neither waited on nor started.
    static bool exists(const std::string& path);
    // A regular file that is not a symbolic link.
    static bool is_plain_file(const std::string& path);
    // The whole file as bytes; false when it cannot be opened or read to its end.
    static bool read(const std::string& path, std::string& content);
    // The whole file; throws "Cannot open <path>" when read would fail.
    static std::string read_or_throw(const std::string& path);
    // Writes content to a temporary file created exclusively beside path,
    // checks every write, syncs and renames it over path. On failure path is
    // untouched, the temporary file is removed and false is returned.
    static bool write_atomic(const std::string& path, const std::string& content);
    // Byte-for-byte copy through write_atomic.
    static bool copy(const std::string& source, const std::string& target);
    // True when the file is gone afterwards.
    static bool remove(const std::string& path);
    // True when both files exist and hold the same bytes.
    static bool same_content(const std::string& a, const std::string& b);
    // Name of the temporary file write_atomic uses for path.
    static std::string temporary_path(const std::string& path);
};

} // namespace ZYR
