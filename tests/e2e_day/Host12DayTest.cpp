// The Centurion's whole day on a host 12, which lacks the older hosts' light items: the plug-in
// copes without them, its pulse lights still copy the host's lights, its kneeboard is not dimmed
// by day, and it makes no call a real host 12 answers with 0 or ignores.
#include <gtest/gtest.h>
#include <lodepng.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "HostTrace.h"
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
        "at 280 set sim/flightmodel2/lights/taxi_lights_brightness_ratio 0.8\n"
        "at 1100 menu \"Tavermond - ZYR/Toggle kneeboard\"\n"
        "at 1120 screenshot \"" + dir.path() + "/screen.png\"\n";
    const std::string scenario = dir.path() + "/day.txt";
    ZYRTest::write_file(scenario, day);
    const std::string trace = dir.path() + "/trace.txt";
    // Each light's brightness, of 16 elements.
    const std::string light1 = "tavermond/zyr/systems.PulseLights/light1_brightness";
    const std::string light2 = "tavermond/zyr/systems.PulseLights/light2_brightness";
    const std::vector<ZYRTest::TracedItem> traced = {{light1, 16}, {light2, 16}};
    int status = 0;
    const std::string log = ZYRTest::run_zyr_host(aircraft, dir.path() + "/prefs", scenario, "0.25", 1140.0, status,
                                                  "",
                                                  "--version 12100 --summary --dump '" + dir.path() + "/dump.txt' " +
                                                      ZYRTest::trace_options(trace, traced));
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("aircraft recognised: its systems ran"), std::string::npos) << log;
    ZYRTest::expect_no_host_misuse(log);

    double landing = 0.0;
    double taxi = 0.0;
    for (const ZYRTest::TraceRow& row : ZYRTest::read_trace(trace, traced)) {
        landing = std::max(landing, row.at(light1));
        taxi = std::max(taxi, row.at(light2));
    }
    EXPECT_NEAR(landing, 1.0, 0.01);
    EXPECT_NEAR(taxi, 0.8, 0.01);

    // By day the kneeboard's paper shows white: a night's dimming leaves no pixel above a third.
    const std::string dump = ZYRTest::read_file(dir.path() + "/dump.txt");
    const std::size_t line = dump.find("\"Quorvane - Kneeboard\"\t");
    ASSERT_NE(line, std::string::npos) << dump;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::istringstream(dump.substr(dump.find('\t', line) + 1)) >> left >> top >> right >> bottom;
    std::vector<unsigned char> pixels;
    unsigned width = 0, height = 0;
    ASSERT_EQ(lodepng::decode(pixels, width, height, dir.path() + "/screen.png"), 0u);
    ASSERT_TRUE(0 <= left && left < right && right <= static_cast<int>(width) && 0 <= bottom && bottom < top &&
                top <= static_cast<int>(height))
        << dump;
    int white = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // The picture's rows run from the top of the screen down.
            const unsigned char* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
            white += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(white, (right - left) * (top - bottom) / 4);
}

} // namespace
