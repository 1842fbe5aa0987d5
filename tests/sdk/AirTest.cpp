// The stand-in's air: the standard atmosphere from the day's sea-level pressure and
// temperature, and the items it gives the plug-in every frame unless someone set them.
#include "Air.h"
#include "HostFixture.h"

#include <cmath>
#include <string>
#include <vector>

using zyr_standin::Air;

namespace {

struct AirCase {
    const char* what;
    float sea_level_inhg;
    float sea_level_c;
    double elevation_m;
    float pressure_inhg;
    float temperature_c;
    float sigma;
};

// Standard-atmosphere tables, and a hot and a low-pressure day.
const AirCase mCases[] = {
    {"standard sea level", 29.92f, 15.0f, 0.0, 29.92f, 15.0f, 1.0f},
    {"5000 ft", 29.92f, 15.0f, 1524.0, 24.89f, 5.09f, 0.8617f},
    {"10000 ft", 29.92f, 15.0f, 3048.0, 20.58f, -4.81f, 0.7385f},
    {"tropopause", 29.92f, 15.0f, 11000.0, 6.683f, -56.5f, 0.2971f},
    {"above the tropopause, no colder", 29.92f, 15.0f, 13000.0, 4.88f, -56.5f, 0.2168f},
    {"hot day at sea level: thinner air", 29.92f, 35.0f, 0.0, 29.92f, 35.0f, 0.9351f},
    {"low pressure at sea level", 29.0f, 15.0f, 0.0, 29.0f, 15.0f, 0.9693f},
};

} // namespace

TEST(AirTest, FollowsTheStandardAtmosphere)
{
    for (const AirCase& c : mCases) {
        const Air::Point air = Air::at(Air::Day{c.sea_level_inhg, c.sea_level_c}, c.elevation_m);
        EXPECT_NEAR(air.pressure_inhg, c.pressure_inhg, 0.02f) << c.what;
        EXPECT_NEAR(air.temperature_c, c.temperature_c, 0.05f) << c.what;
        EXPECT_NEAR(air.sigma, c.sigma, 0.002f) << c.what;
        EXPECT_NEAR(air.rho_kgm3, c.sigma * 1.225f, 0.003f) << c.what;
    }
    EXPECT_NEAR(Air::at(Air::Day{}, 0.0).speed_sound_ms, 340.3f, 0.2f);
    // Nonsense in gives the standard day, never a vacuum.
    const Air::Point bad = Air::at(Air::Day{NAN, NAN}, NAN);
    EXPECT_NEAR(bad.sigma, 1.0f, 0.001f);
    EXPECT_NEAR(Air::at(Air::Day{0.0f, 15.0f}, 0.0).pressure_inhg, 29.92f, 0.01f);
}

TEST(AirTest, TrueAirspeedGrowsAsTheAirThins)
{
    EXPECT_NEAR(Air::true_airspeed_ms(100.0f, 1.0f), 51.44f, 0.01f);
    // 100 kt indicated at 10000 ft is some 116 kt true.
    EXPECT_NEAR(Air::true_airspeed_ms(100.0f, 0.7385f) / 0.514444f, 116.4f, 0.2f);
    EXPECT_EQ(Air::true_airspeed_ms(100.0f, 0.0f), 0.0f);
    EXPECT_EQ(Air::true_airspeed_ms(NAN, 1.0f), 0.0f);
}

class AirOnHostTest : public HostFixture
{
};

TEST_F(AirOnHostTest, AStandardDayAtRestAndAloftFromTheFieldsElevationAndTheHeight)
{
    // Parked on a field at 1000 m; the height and the speed come from the flight.
    host().set_double("sim/flightmodel/position/elevation", 1000.0);
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_float("sim/weather/sigma"), 0.9075f, 0.002f);
    EXPECT_NEAR(host().get_float("sim/weather/temperature_ambient_c"), 8.5f, 0.05f);
    EXPECT_NEAR(host().get_float("sim/physics/rho_sea_level"), 1.225f, 1e-6f);
    EXPECT_NEAR(host().get_float("sim/weather/barometer_sealevel_inhg"), 29.92f, 1e-4f);

    host().set_float("sim/flightmodel/position/y_agl", 2048.0f);
    host().set_float("sim/flightmodel/position/indicated_airspeed", 100.0f);
    host().set_float("sim/flightmodel/position/vh_ind_fpm", 500.0f);
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_double("sim/flightmodel/position/elevation"), 3048.0, 0.01);
    EXPECT_NEAR(host().get_float("sim/weather/sigma"), 0.7385f, 0.002f);
    EXPECT_NEAR(host().get_float("sim/weather/rho"), 0.9046f, 0.003f);
    EXPECT_NEAR(host().get_float("sim/weather/barometer_current_inhg"), 20.58f, 0.02f);
    EXPECT_NEAR(host().get_float("sim/flightmodel/position/true_airspeed"), 116.4f * 0.514444f, 0.1f);
    EXPECT_NEAR(host().get_float("sim/cockpit2/gauges/indicators/altitude_ft_pilot"), 10000.0f, 1.0f);
    EXPECT_EQ(host().get_float("sim/cockpit2/gauges/indicators/airspeed_kts_pilot"), 100.0f);
    EXPECT_EQ(host().get_float("sim/cockpit2/gauges/indicators/vvi_fpm_pilot"), 500.0f);
    EXPECT_EQ(host().get_float("sim/flightmodel2/misc/yaw_string_airspeed"), 100.0f);
}

TEST_F(AirOnHostTest, TheDaysSeaLevelValuesMoveTheWholeColumn)
{
    host().set_float("sim/weather/temperature_sealevel_c", 35.0f);
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_float("sim/weather/sigma"), 0.9351f, 0.002f);
    host().set_float("sim/weather/temperature_sealevel_c", 15.0f);
    host().set_float("sim/weather/barometer_sealevel_inhg", 29.0f);
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_float("sim/weather/barometer_current_inhg"), 29.0f, 0.01f);
    EXPECT_NEAR(host().get_float("sim/weather/temperature_ambient_c"), 15.0f, 0.01f);
}

TEST_F(AirOnHostTest, AnItemSetByAScenarioOrTestKeepsItsValue)
{
    // Set before the first frame, and set after the air gave it.
    host().set_float("sim/weather/sigma", 0.5f);
    host().run_frame(0.1f);
    host().set_float("sim/weather/temperature_ambient_c", -20.0f);
    host().set_float("sim/flightmodel/position/y_agl", 3000.0f);
    host().run_frame(0.1f);
    host().run_frame(0.1f);
    EXPECT_EQ(host().get_float("sim/weather/sigma"), 0.5f);
    EXPECT_EQ(host().get_float("sim/weather/temperature_ambient_c"), -20.0f);
    // The others still follow the height.
    EXPECT_LT(host().get_float("sim/weather/rho"), 1.0f);
    // An elevation set in flight places the air, whatever the height says.
    host().set_double("sim/flightmodel/position/elevation", 0.0);
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_float("sim/weather/rho"), 1.225f, 0.002f);
    // A fresh host gives the air again.
    host().reset();
    host().run_frame(0.1f);
    EXPECT_NEAR(host().get_float("sim/weather/sigma"), 1.0f, 0.001f);
}

TEST_F(AirOnHostTest, AnAircraftParkedWithNoEngineRunStaysParkedWhateverIsSet)
{
    const char* const height = "sim/flightmodel/position/y_agl";
    const char* const indicated = "sim/flightmodel/position/indicated_airspeed";
    struct Case {
        const char* what;
        int engines;
        int on_ground; // at the first frame
        bool held;
    };
    const Case cases[] = {
        {"a twin parked", 2, 1, true},
        {"a twin placed in the air", 2, 0, false},
        {"no engines: nothing to wait for", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host().reset();
        host().set_int("sim/aircraft/engine/acf_num_engines", c.engines);
        host().set_int("sim/flightmodel/failures/onground_any", c.on_ground);
        host().run_frame(0.1f);
        // A scenario's take-off and climb; the ground speed stands either way, as a tow's would.
        host().set_int("sim/flightmodel/failures/onground_any", 0);
        host().set_float(height, 300.0f);
        host().set_float(indicated, 120.0f);
        host().set_float("sim/flightmodel/position/groundspeed", 2.0f);
        host().run_frames(20, 0.1f);
        EXPECT_EQ(host().get_float("sim/flightmodel/position/groundspeed"), 2.0f);
        EXPECT_EQ(host().get_float(height), c.held ? 0.0f : 300.0f);
        EXPECT_EQ(host().get_float(indicated), c.held ? 0.0f : 120.0f);
        EXPECT_EQ(host().get_float("sim/flightmodel/position/true_airspeed") == 0.0f, c.held);
        EXPECT_EQ(host().get_int("sim/flightmodel/failures/onground_any"), c.held ? 1 : 0);
        const std::string told = "stand-in: no engine has run, so the aircraft stays parked";
        const std::string log = host().log();
        EXPECT_EQ(log.find(told) != std::string::npos, c.held) << log;
        EXPECT_EQ(log.find(told), log.rfind(told)) << "told once";
    }
    // Once an engine has run the aircraft goes where it is taken, even with the engine stopped again.
    host().reset();
    host().set_int("sim/aircraft/engine/acf_num_engines", 2);
    host().set_int("sim/flightmodel/failures/onground_any", 1);
    host().run_frame(0.1f);
    host().set_int_array("sim/flightmodel/engine/ENGN_running", {0, 1});
    host().run_frame(0.1f);
    host().set_int_array("sim/flightmodel/engine/ENGN_running", {0, 0});
    host().set_float(height, 300.0f);
    host().run_frames(5, 0.1f);
    EXPECT_EQ(host().get_float(height), 300.0f);
}

// Loaded without a set-up, an aircraft stands on the ramp, as the host loads one.
TEST_F(AirOnHostTest, ABareStartIsParkedOnTheGround)
{
    host().set_int("sim/aircraft/engine/acf_num_engines", 1);
    host().run_frame(0.1f);
    host().set_float("sim/flightmodel/position/indicated_airspeed", 120.0f);
    host().run_frame(0.1f);
    EXPECT_EQ(host().get_int("sim/flightmodel/failures/onground_any"), 1);
    EXPECT_EQ(host().get_int("sim/flightmodel/failures/onground_all"), 1);
    EXPECT_EQ(host().get_float("sim/flightmodel/position/indicated_airspeed"), 0.0f) << "at rest";
}

// An engine that stops in flight, or with its tanks empty, is logged once with the time and the
// fuel left; a shutdown on the ground with fuel in the tanks is the pilot's and is not.
TEST_F(AirOnHostTest, AnEngineThatStopsInFlightOrRunsDryIsLogged)
{
    struct Case {
        const char* what;
        int on_ground;
        std::vector<float> tanks;
        const char* told; // or nothing
    };
    const Case cases[] = {
        {"dry in flight", 0, {0, 0}, "stand-in: engine 2 stopped in flight at 1 s: tanks empty\n"},
        {"in flight with fuel", 0, {10, 10.5f}, "stand-in: engine 2 stopped in flight at 1 s: 20.5 kg in the tanks\n"},
        {"dry on the ground", 1, {0, 0.01f}, "stand-in: engine 2 stopped on the ground at 1 s: tanks empty\n"},
        {"the pilot's shutdown", 1, {10, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host().reset();
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
        host().set_int("sim/aircraft/overflow/acf_num_tanks", 2);
        host().set_int("sim/flightmodel/failures/onground_any", c.on_ground);
        host().set_float_array("sim/flightmodel/weight/m_fuel", c.tanks);
        host().set_int_array("sim/flightmodel/engine/ENGN_running", {1, 1});
        host().run_frames(5, 0.1f);
        host().set_int_array("sim/flightmodel/engine/ENGN_running", {1, 0});
        host().run_frames(5, 0.1f);
        const std::string log = host().log();
        const auto told = log.find("stand-in: engine ");
        EXPECT_EQ(told == std::string::npos, c.told == nullptr) << log;
        if (c.told != nullptr) {
            EXPECT_EQ(log.substr(told, log.find('\n', told) + 1 - told), c.told);
            EXPECT_EQ(told, log.rfind("stand-in: engine ")) << "told once";
        }
    }
}
