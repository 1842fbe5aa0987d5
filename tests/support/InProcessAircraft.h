#pragma once
#include <filesystem>
#include <string>

#include "PluginUnderTest.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"

namespace ZYRTest {

// A test package (tests/packages/<package>, with its shipped files from data/packages beside its
// own) installed as the aircraft folder <folder> of a fresh stand-in host, with the plug-in linked
// into the test; the configuration it makes is kept in `created`. Gone with the host at the end.
class InProcessAircraft
{
public:
    InProcessAircraft(const std::string& package, const std::string& folder)
        : aircraft(dir.path() + "/X-Plane/Aircraft/" + folder)
        , prefs(dir.path() + "/prefs")
    {
        namespace fs = std::filesystem;
        zyr_standin::Host& host = zyr_standin::Host::get();
        host.reset();
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR) + "/tests/packages/" + package, aircraft, fs::copy_options::recursive);
        const std::string shipped = std::string(ZYR_SOURCE_DIR) + "/data/packages/" + package;
        if (fs::exists(shipped)) {
            fs::copy(shipped, aircraft + "/plugins/ZYR/data",
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        }
        fs::create_directories(prefs);
        host.set_aircraft(aircraft);
        host.set_prefs_folder(prefs);
        use_plugin_under_test([this](ZYR::ProductId id, ZYR::ISimAdapter& adapter) {
            created = ZYR::AircraftConfiguration::from_product_id(id, adapter);
            return created;
        });
    }
    ~InProcessAircraft()
    {
        stop_plugin_under_test();
        zyr_standin::Host::get().reset();
    }
    InProcessAircraft(const InProcessAircraft&) = delete;
    InProcessAircraft& operator=(const InProcessAircraft&) = delete;

    // The saved state of a livery, by the aircraft's friendly id.
    std::string state_path(const std::string& friendly_id, const std::string& livery = "default") const
    {
        return prefs + "/ZYR/" + friendly_id + "/" + livery + "/status.prf";
    }

    TempDir dir;
    std::string aircraft;
    std::string prefs;
    ZYR::AircraftConfiguration* created = nullptr;
};

} // namespace ZYRTest
