/*
 * Cuts text into lines and offers small string tests. lines_with_ends does the cutting,
 * lines_without_ends strips its result, and file_lines puts a file read in front of that. Joining
 * the pieces of lines_with_ends or chunks gives the content back unchanged.
 */
#include "installer/InstallerText.h"

#include <algorithm>

#include "helpers/Helpers.h"
#include "installer/InstallerFile.h"

namespace ZYR {

std::vector<std::string> InstallerText::lines_with_ends(const std::string& content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops when start reaches the end, so a final "\n" adds no empty line: "a\nb" gives
    // "a\n" and "b", while "a\n" gives one line.
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> InstallerText::lines_without_ends(const std::string& content)
{
    std::vector<std::string> lines = lines_with_ends(content);
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
    }
    return lines;
}

std::vector<std::string> InstallerText::chunks(const std::string& content, std::size_t limit)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (position < content.size()) {
        std::size_t end = content.find('\n', position);
        end = end == std::string::npos ? content.size() : end + 1;
        // limit must be above 0, or position would never advance. With limit 4, "abcdef\n" becomes
        // "abcd" and "ef\n".
        end = std::min(end, position + limit);
        lines.push_back(content.substr(position, end - position));
        position = end;
    }
    return lines;
}

std::vector<std::string> InstallerText::file_lines(const std::string& path, const char* error)
{
    std::string content;
    if (!InstallerFile::read(path, content)) {
        throw error + path;
    }
    return lines_without_ends(content);
}

std::string InstallerText::indentation(const std::string& line)
{
    // In a line of blanks and tabs alone nothing is found, and substr then returns the whole line.
    return line.substr(0, line.find_first_not_of(" \t"));
}

std::string InstallerText::trimmed(std::string text)
{
    return Helpers::trim(text);
}

bool InstallerText::contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

bool InstallerText::starts_with(const std::string& text, const std::string& start)
{
    // A text shorter than start compares unequal without reading past its end; an empty start
    // matches every text.
    return text.compare(0, start.size(), start) == 0;
}

} // namespace ZYR
