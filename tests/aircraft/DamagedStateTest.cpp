// A damaged or hand-edited state file loaded into a whole aircraft: every value it
// saves back is a finite number in range, and a damaged key keeps its default. Each
// case edits one line of a state file on disk, which the file reader then loads.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FakeFlight.h"
#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/DataContainer.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

struct Case {
    ProductId product;
    const char* key;
    const char* text;
    // What the aircraft does with the damaged value: only keeps what it saves in range,
    // names the key in a line, or names it and saves what it saves without the key.
    enum { RANGE, LOGGED, DEFAULT } kept;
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

// Standing still on the ground with the engines stopped, where a state load applies.
void park(FakeSimAdapter& sim)
{
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0.0);
    sim.set_value(DataId::flightmodel_position_true_airspeed, 0.0);
    sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
    for (int engine = 0; engine < 2; ++engine) {
        for (DataId id : {DataId::flightmodel_engine_engn_running, DataId::flightmodel_engine_engn_tacrad,
                          DataId::flightmodel_engine_point_tacrad, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec,
                          DataId::flightmodel_engine_engn_n1, DataId::flightmodel_engine_engn_thro}) {
            sim.set_value(id, engine, 0);
        }
    }
}

TEST_P(DamagedStateTest, SavesOnlyFiniteValuesInRange)
{
    const Case& c = GetParam();
    const ZYRTest::FakeFlight::Aircraft aircraft{c.product, "aircraft", 1};
    FileDataContainer defaults;
    {
        ZYRTest::FakeFlight fresh(aircraft);
        fresh.frames(20, 0.05f);
        fresh.aircraft().save_state(defaults);
    }
    ASSERT_TRUE(defaults.has_key(c.key)) << "the aircraft saves " << c.key;

    // The state as saved, with the key's line changed in an editor.
    const ZYRTest::TempDir dir;
    const std::string path = dir.path() + "/status.prf";
    ASSERT_TRUE(defaults.save(path.c_str()));
    std::string text = ZYRTest::read_file(path);
    const std::string line = std::string("\n") + c.key + "=";
    const std::string::size_type start = text.find(line);
    ASSERT_NE(start, std::string::npos) << text;
    const std::string::size_type edited = start + line.size();
    text.replace(edited, text.find('\n', edited) - edited, c.text);
    ZYRTest::write_file(path, text);

    ZYRTest::LogCapture log;
    ZYRTest::FakeFlight flying(aircraft);
    flying.frames(20, 0.05f);
    FileDataContainer file;
    ASSERT_TRUE(file.load(path.c_str()));
    park(flying.sim);
    flying.frames(1, 0.05f);
    flying.aircraft().load_state(file);
    flying.frames(20, 0.05f);
    DataContainer saved;
    flying.aircraft().save_state(saved);

    expect_finite_numbers(saved.to_string());
    ASSERT_TRUE(saved.has_key(c.key));
    const double value = saved.get_double(c.key);
    EXPECT_GE(value, c.min);
    EXPECT_LE(value, c.max);
    if (c.kept != Case::RANGE) {
        EXPECT_TRUE(log.contains(std::string(c.key) + " is not a number")) << log.text();
    }
    if (c.kept == Case::DEFAULT) {
        EXPECT_NEAR(value, defaults.get_double(c.key), 1e-3);
    }
}

const double HUGE_NUMBER = 3.4e38;

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStateTest,
    ::testing::Values(Case{CARENADO_TC210M_V3, "indicator.asi.runing_time", "1e39", Case::DEFAULT, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.switch", "2147483647", Case::RANGE, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.avionics.switch", "99999999999", Case::LOGGED, 0, 1},
                      Case{CARENADO_TC210M_V3, "aircraft.hobbs", "inf", Case::LOGGED, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.engine[0].extra_tbo", "inf", Case::DEFAULT, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.engine[0].tbo", "nan", Case::DEFAULT, 0, 2000},
                      Case{CARENADO_TC210M_V3, "system.engine[0].tbo", "-5", Case::DEFAULT, 0, 2000},
                      // The leading number is what a getter reads, whatever follows it.
                      Case{CARENADO_TC210M_V3, "system.engine[0].tbo", "nanx", Case::DEFAULT, 0, 2000},
                      Case{CARENADO_TC210M_V3, "aircraft.hobbs", "infx", Case::LOGGED, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "indicator.asi.runing_time", "1e39x", Case::DEFAULT, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.altitude", "-1e39x", Case::DEFAULT, -HUGE_NUMBER, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.engine[0].extra_tbo", "0x1p128 h", Case::DEFAULT, 0, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.switch", "99999999999x", Case::LOGGED, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.engine[0].status", "7", Case::RANGE, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.tires.tire[0].status", "nan", Case::DEFAULT, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.tires.tire[1].status", "-nan", Case::DEFAULT, 0, 1},
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.altitude", "inf", Case::DEFAULT, -HUGE_NUMBER, HUGE_NUMBER},
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.heading", "-inf", Case::DEFAULT, -HUGE_NUMBER, HUGE_NUMBER},
                      // More than the tank's 49.05 kg maximum fills it, and is not lost.
                      Case{ASDG_SUPER_CUB, "weightandbalance.fuelstation[0].fuelkg", "49.1", Case::RANGE, 49.04, 49.06},
                      // Saved from the host's heading, never read back.
                      Case{CARENADO_TC210M_V3, "system.avionics.autopilot.crs", "nan", Case::RANGE, -HUGE_NUMBER, HUGE_NUMBER}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

} // namespace
} // namespace ZYR
