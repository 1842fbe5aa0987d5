#include "installer/InstallerCommandFile.h"

namespace ZYR {

bool InstallerCommandFile::load(const char* path)
{
    lines.clear();
    unreadable = 0;
    return FileDataContainer::load(path);
}

int InstallerCommandFile::line_of(const std::string& key) const
{
    const auto found = lines.find(key);
    return found == lines.end() ? 0 : found->second;
}

int InstallerCommandFile::first_unreadable_line() const
{
    return unreadable;
}

void InstallerCommandFile::line_read(int number, LineKind kind, const std::string& line)
{
    if (kind == LineKind::item) {
        // As the store does, the first item of a key counts.
        lines.emplace(line.substr(0, line.find('=')), number);
    } else if (kind == LineKind::unreadable && unreadable == 0) {
        unreadable = number;
    }
}

} // namespace ZYR
