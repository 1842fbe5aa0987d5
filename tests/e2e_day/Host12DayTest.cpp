// The Centurion's whole day on a host 12, which lacks the older hosts' light items: the plug-in
// copes without them, its pulse lights still copy the host's lights, and it makes no call a
// real host 12 answers with 0 or ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

TEST(Host12DayTest, TheCenturionsDayFliesAndItsLightsWorkWithoutTheOlderHostsLightItems)
{
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/CenturionV4/";
    ZYRTest::run_aircraft_script("install CenturionV4 '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
    // The landing and taxi lights on from the taxi out to the end.
    const std::string day = ZYRTest::run_aircraft_script("day CenturionV4") +
        "at 280 set sim/cockpit2/switches/landing_lights_on 1\n"
        "at 280 set sim/cockpit2/switches/taxi_light_on 1\n"
        "at 280 set sim/flightmodel2/lights/landing_lights_brightness_ratio 1\n"
        "at 280 set sim/flightmodel2/lights/taxi_lights_brightness_ratio 0.8\n";
    const std::string scenario = dir.path() + "/day.txt";
    ZYRTest::write_file(scenario, day);
    const std::string trace = dir.path() + "/trace.txt";
    int status = 0;
    const std::string log = ZYRTest::run_zyr_host(
        aircraft, dir.path() + "/prefs", scenario, "0.25", 1140.0, status, "",
        "--version 12100 --summary --trace '" + trace +
            "' --trace-items tavermond/zyr/systems.PulseLights/light1_brightness,"
            "tavermond/zyr/systems.PulseLights/light2_brightness");
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("aircraft recognised: its systems ran"), std::string::npos) << log;
    ZYRTest::expect_no_host_misuse(log);

    // Each row: the time, then the 16 elements of each light's brightness.
    float landing = 0.0f;
    float taxi = 0.0f;
    std::istringstream rows(ZYRTest::read_file(trace));
    for (std::string row; std::getline(rows, row);) {
        std::istringstream numbers(row);
        std::vector<float> values;
        for (float value = 0.0f; numbers >> value;) {
            values.push_back(value);
        }
        ASSERT_EQ(values.size(), 33u) << row;
        landing = std::max(landing, values[1]);
        taxi = std::max(taxi, values[17]);
    }
    EXPECT_NEAR(landing, 1.0f, 0.01f);
    EXPECT_NEAR(taxi, 0.8f, 0.01f);
}

} // namespace
