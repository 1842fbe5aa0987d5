#pragma once
#include <cstdint>
#include <string>

namespace ZYR {

// Confines the installer to the aircraft folder and refuses values it could
// only take as something else. Every check throws the installer's error text
// (a std::string) naming the offending key.
class InstallerPath
{
public:
    InstallerPath() = delete;

    // The relative path of key joined to the aircraft folder and resolved through
    // symbolic links. Refuses empty and absolute paths, ".." components and any
    // path whose resolved form does not lie inside the resolved aircraft folder.
    static std::string resolve(const std::string& aircraft_folder, const std::string& relative, const std::string& key);
    // Refuses two paths that name the same file.
    static void check_distinct(const std::string& source, const std::string& destination, const std::string& key);
    // Refuses texts with CR, LF or NUL where a text is spliced into one line.
    static void check_single_line(const std::string& text, const std::string& key);
    // A line number written in decimal digits alone, 0 to 4294967295: a sign, a
    // fraction, an exponent or a word would otherwise turn into some other line.
    static std::uint32_t line_number(const std::string& text, const std::string& key);
};

} // namespace ZYR
