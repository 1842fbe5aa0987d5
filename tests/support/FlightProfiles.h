#pragma once
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ZYRTest {

// The time of a scenario's last timed action: the end of a day's shutdown.
inline double last_action_s(const std::string& scenario)
{
    double last = 0.0;
    std::istringstream lines(scenario);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("at ", 0) == 0) {
            last = std::max(last, std::stod(line.substr(3)));
        }
    }
    return last;
}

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

// The frame times scripts/aircraft.tsv gives the first aircraft flown with the package, as
// (from seconds, frame time) steps: "0.25" is one step, "0:0.1 120:0.25" two.
inline std::vector<std::pair<double, float>> frame_steps_of(const std::string& package)
{
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/scripts/aircraft.tsv");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        if (line.empty() || line[0] == '#' || fields.size() < 6 || fields[1] != package) {
            continue;
        }
        std::vector<std::pair<double, float>> steps;
        std::istringstream words(fields[5]);
        for (std::string word; words >> word;) {
            const std::size_t colon = word.find(':');
            steps.emplace_back(colon == std::string::npos ? 0.0 : std::stod(word.substr(0, colon)),
                               std::stof(word.substr(colon == std::string::npos ? 0 : colon + 1)));
        }
        return steps;
    }
    return {};
}

// The frame time of the steps at a moment of the flight.
inline float frame_time_at(const std::vector<std::pair<double, float>>& steps, double t)
{
    float dt = steps.empty() ? 0.25f : steps.front().second;
    for (const auto& [from, frame] : steps) {
        if (t >= from) {
            dt = frame;
        }
    }
    return dt;
}

} // namespace ZYRTest
