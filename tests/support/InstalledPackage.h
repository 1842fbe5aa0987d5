#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "StandinHost.h"

namespace ZYRTest {

// Lays out an installed package of the test aircraft under root/Aircraft/Test Plane and a
// preferences folder root/prefs, and points the stand-in host at both. Answers the aircraft folder.
// config is the package the configuration file names.
inline std::string install_test_package(const std::string& root, const std::string& config = "Laminar C172")
{
    namespace fs = std::filesystem;
    const std::string aircraft = root + "/Aircraft/Test Plane";
    fs::create_directories(aircraft + "/plugins/ZYR/data");
    std::ofstream(aircraft + "/plugins/ZYR/data/configuration.cfg") << "config=" << config << "\n";
    std::ofstream(aircraft + "/plugins/ZYR/data/installationstatus.cfg") << "installed=1\ninstallwarned=1\n";
    fs::create_directories(root + "/prefs");
    zyr_standin::Host& host = zyr_standin::Host::get();
    host.set_aircraft(aircraft);
    host.set_prefs_folder(root + "/prefs");
    return aircraft;
}

} // namespace ZYRTest
