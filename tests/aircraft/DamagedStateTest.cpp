// A damaged or hand-edited state file loaded into a whole aircraft: every value it
// saves back is a finite number in range, and a damaged key keeps its default.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FlyingAircraft.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/DataContainer.h"

namespace ZYR {
namespace {

struct Case {
    ProductId product;
    const char* key;
    const char* text;
    // Whether the value saved back is the one saved without the key, with a line naming it.
    bool keeps_default;
    double min;
    double max;
};

// Every saved value that reads wholly as a number is finite and no bigger than a float.
void expect_finite_numbers(const std::string& saved)
{
    std::string::size_type start = 0;
    while (start < saved.size()) {
        const std::string::size_type end = saved.find('\n', start);
        const std::string line = saved.substr(start, end - start);
        start = end == std::string::npos ? saved.size() : end + 1;
        const std::string::size_type equals = line.find('=');
        const std::string value = line.substr(equals + 1);
        char* stop = nullptr;
        const double number = std::strtod(value.c_str(), &stop);
        if (!value.empty() && *stop == '\0') {
            EXPECT_TRUE(std::isfinite(number) && std::fabs(number) < 3.4e38) << line;
        }
    }
}

class DamagedStateTest : public ::testing::TestWithParam<Case>
{};

TEST_P(DamagedStateTest, SavesOnlyFiniteValuesInRange)
{
    const Case& c = GetParam();
    ZYRTest::FlyingAircraft fresh(c.product);
    ASSERT_NE(fresh.get(), nullptr);
    DataContainer defaults;
    fresh.get()->save_state(defaults);
    ASSERT_TRUE(defaults.has_key(c.key)) << "the aircraft saves " << c.key;

    ZYRTest::FlyingAircraft flying(c.product);
    DataContainer file;
    fresh.get()->save_state(file);
    file.set_string(c.key, c.text);
    flying.set_parked();
    flying.run(1);
    flying.get()->load_state(file);
    flying.run(20);
    DataContainer saved;
    flying.get()->save_state(saved);

    expect_finite_numbers(saved.to_string());
    ASSERT_TRUE(saved.has_key(c.key));
    const double value = saved.get_double(c.key);
    EXPECT_GE(value, c.min);
    EXPECT_LE(value, c.max);
    if (c.keeps_default) {
        EXPECT_NEAR(value, defaults.get_double(c.key), 1e-3);
        EXPECT_TRUE(flying.log.contains(std::string(c.key) + " is not a number")) << flying.log.text();
    }
}

const double HUGE_NUMBER = 3.4e38;

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStateTest,
    ::testing::Values(Case{CARENADO_TC210M_V3, "indicator.asi.runing_time", "1e39", true, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.switch", "2147483647", false, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.avionics.switch", "99999999999", true, 0, 1},
                      Case{CARENADO_TC210M_V3, "aircraft.hobbs", "inf", true, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.engine[0].extra_tbo", "inf", true, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.engine[0].tbo", "nan", true, 0, 2000},
                      Case{CARENADO_TC210M_V3, "system.engine[0].status", "7", false, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.altitude", "inf", true, -HUGE_NUMBER, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.heading", "-inf", true, -HUGE_NUMBER, HUGE_NUMBER},
                      // More than the tank's 49.05 kg maximum fills it, and is not lost.
                      Case{ASDG_SUPER_CUB, "weightandbalance.fuelstation[0].fuelkg", "49.1", false, 49.04, 49.06},
                      // Saved from the host's heading, never read back.
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.crs", "nan", false, -HUGE_NUMBER, HUGE_NUMBER}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

} // namespace
} // namespace ZYR
