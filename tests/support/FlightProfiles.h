#pragma once
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace ZYRTest {

// The lines of a test package's preflight.txt that prepare its aircraft: the set-up lines and
// the walk-around before the automatic start at 10 s. Its later lines move levers for the shared
// profile; a kind's own profile (sdk/scenarios/careful-*.txt) moves them itself.
inline std::string preparation_of(const std::string& package)
{
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/tests/packages/" + package + "/preflight.txt");
    std::string out;
    const std::regex timed(R"(^\s*at\s+([0-9.]+)\s)");
    for (std::string line; std::getline(in, line);) {
        std::smatch found;
        if (!std::regex_search(line, found, timed) || std::stod(found[1]) < 10.0) {
            out += line + "\n";
        }
    }
    return out;
}

// A profile of sdk/scenarios with the package's preparation after it, so that the package's
// set-up lines (its tanks, its batteries) win.
inline std::string profile_with_preparation(const std::string& profile, const std::string& package)
{
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/sdk/scenarios/" + profile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str() + preparation_of(package);
}

} // namespace ZYRTest
