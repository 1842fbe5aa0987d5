#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

// One of the repository's scripts/ with its arguments ("condition-summary FILE NAME"), which must
// succeed; answers what it wrote.
inline std::string run_script(const std::string& arguments)
{
    int status = 0;
    const std::string output =
        run_command("bash " + std::string(ZYR_SOURCE_DIR) + "/scripts/" + arguments + " 2>&1", status);
    EXPECT_EQ(status, 0) << arguments << "\n" << output;
    return output;
}

// scripts/aircraft with the arguments ("day SuperCub"), which must succeed; answers what it wrote.
inline std::string run_aircraft_script(const std::string& arguments)
{
    return run_script("aircraft " + arguments);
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
// the preferences folder, and any further options; answers the host's log. environment: assignments
// put before the command.
inline std::string run_zyr_host(const std::string& aircraft, const std::string& prefs, const std::string& scenario,
                                const std::string& dt, double seconds, int& status, const std::string& environment = "",
                                const std::string& options = "")
{
    return run_command(environment + " " + std::string(ZYR_BINARY_DIR) + "/bin/zyr-host --quiet --dt " + dt +
                           " --seconds " + std::to_string(seconds) + " --aircraft '" + aircraft + "' --prefs '" +
                           prefs + "' --scenario '" + scenario + "' " + options + " 2>&1",
                       status);
}

// The key=value lines the probe preloaded into zyr-host writes (sdk/probe); empty without the file.
inline std::map<std::string, std::string> read_probe_figures(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::ifstream lines(path);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

} // namespace ZYRTest
