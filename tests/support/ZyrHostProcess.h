#pragma once
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/FileDataContainer.h"

namespace ZYRTest {

// Runs a shell command and answers what it wrote; status is pclose's, -1 when it could not start.
inline std::string run_command(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while (pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    status = pipe == nullptr ? -1 : ::pclose(pipe);
    return output;
}

// The test package of tests/packages/<package> as a user has it installed in the aircraft
// folder (ending in '/'), with links to the built plug-in and its shared images and sounds.
inline void install_for_zyr_host(const std::string& package, const std::string& aircraft)
{
    namespace fs = std::filesystem;
    fs::create_directories(aircraft);
    fs::copy(std::string(ZYR_SOURCE_DIR) + "/tests/packages/" + package, aircraft, fs::copy_options::recursive);
    const std::string zyr = aircraft + "plugins/ZYR/";
    fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR) + "/64", zyr + "64");
    for (const char* shared : {"images", "sounds"}) {
        fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR) + "/data/" + shared, zyr + "data/" + shared);
    }
}

// zyr-host on the aircraft folder for the seconds of frames of dt, with the scenario file and
// the preferences folder; answers the host's log.
inline std::string run_zyr_host(const std::string& aircraft, const std::string& prefs, const std::string& scenario,
                                const std::string& dt, double seconds, int& status)
{
    return run_command(std::string(ZYR_BINARY_DIR) + "/bin/zyr-host --quiet --dt " + dt + " --seconds " +
                           std::to_string(seconds) + " --aircraft '" + aircraft + "' --prefs '" + prefs +
                           "' --scenario '" + scenario + "' 2>&1",
                       status);
}

// The log's lines, their time stamps aside, that come back at least times times.
inline std::map<std::string, int> repeated_lines(const std::string& log, int times)
{
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    const std::regex stamp(R"(^\[ZYR [0-9:]+\] )");
    for (std::string line; std::getline(lines, line);) {
        ++counts[std::regex_replace(line, stamp, "")];
    }
    std::map<std::string, int> repeated;
    for (const auto& [line, count] : counts) {
        if (count >= times) {
            repeated[line] = count;
        }
    }
    return repeated;
}

// Every key and value of a saved state file but the session's times; empty when it cannot be read.
inline std::map<std::string, std::string> saved_state(const std::string& path)
{
    ZYR::FileDataContainer file;
    std::map<std::string, std::string> items;
    if (!file.load(path.c_str())) {
        return items;
    }
    std::istringstream lines(file.to_string());
    const std::regex session_time(R"(\.(time|lastsessionendtime)$)");
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equal = line.find('=');
        const std::string key = line.substr(0, equal);
        if (equal != std::string::npos && !std::regex_search(key, session_time)) {
            items[key] = line.substr(equal + 1);
        }
    }
    return items;
}

} // namespace ZYRTest
