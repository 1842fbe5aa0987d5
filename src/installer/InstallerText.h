#pragma once
#include <string>
#include <vector>

namespace ZYR {

// Line handling shared by the commands that rewrite text files.
class InstallerText
{
public:
    InstallerText() = delete;

    // Lines with their line ends; the last one may have none.
    static std::vector<std::string> lines_with_ends(const std::string& content);
    // Lines without their "\n" (a "\r" before it stays); a last line without
    // "\n" is still a line, an empty text has none.
    static std::vector<std::string> lines_without_ends(const std::string& content);
    // What reads of at most limit bytes up to and including "\n" return.
    static std::vector<std::string> chunks(const std::string& content, std::size_t limit);
    // The whole file as lines without their ends; throws error followed by the path.
    static std::vector<std::string> file_lines(const std::string& path, const char* error);
    // The leading run of blanks and tabs.
    static std::string indentation(const std::string& line);
    static std::string trimmed(std::string text);
    static bool contains(const std::string& text, const char* part);
    static bool starts_with(const std::string& text, const std::string& start);
};

} // namespace ZYR
