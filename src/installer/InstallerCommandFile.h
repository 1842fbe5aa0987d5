#pragma once
#include <map>
#include <string>

#include "core/FileDataContainer.h"

namespace ZYR {

// The installer's command file, remembering where each key stands, so that a
// fault in it can be shown by its line.
class InstallerCommandFile : public FileDataContainer
{
public:
    bool load(const char* path) override;

    // The line, from 1, of the key's first item; 0 when no line holds it.
    int line_of(const std::string& key) const;
    // The first line that is neither an item, a comment nor empty; 0 when every line reads.
    int first_unreadable_line() const;

protected:
    void line_read(int number, LineKind kind, const std::string& line) override;

private:
    std::map<std::string, int> lines;
    int unreadable = 0;
};

} // namespace ZYR
