#include "HostFixture.h"
#include "TurbineOutput.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using zyr_standin::TurbineOutput;

constexpr float mPi = 3.14159265f;
// Turns shaft horsepower into watts; the 559275 W used further down is 750 * 745.7.
constexpr float mWattsPerShp = 745.7f;

float rpm(float rads)
{
    return rads * 60.0f / (2.0f * mPi);
}

float rads(float rpm)
{
    return rpm * 2.0f * mPi / 60.0f;
}

// A shaft held steady long enough for the propeller to settle.
TurbineOutput::Output settled(const TurbineOutput::Shaft& shaft, const TurbineOutput::Parameters& parameters)
{
    TurbineOutput::Shaft now = shaft;
    TurbineOutput::Output out{};
    // 600 frames of 0.05 s are 30 s of running.
    for (int frame = 0; frame < 600; ++frame) {
        out = TurbineOutput::step(now, 0.05f, parameters);
        // The speed must be carried into the next step by hand. Without this line each step would
        // start again from the caller's speed and the propeller would never settle.
        now.propeller_rads = out.propeller_rads;
    }
    return out;
}

// A PT6A-67B of 1200 shp on a propeller governed from 1000 to 1700 rpm, and a PT6A-34 of 750 shp
// to 2200 rpm. A PT6 burns some 0.55 to 0.7 lb of fuel per shp and hour, more at part power.
TEST(TurbineOutputTest, PowerFromTheGasGeneratorTurnsThePropellerWithTheTorqueAndFuelItTakes)
{
    struct Case {
        const char* what;
        float max_shp;
        float redline_rpm;
        float n1_pct;
        float sigma;
        float lever_rpm;
        bool pitch_given;
        float pitch_deg;
        float rpm_low, rpm_high;       // where the propeller settles
        float shp_low, shp_high;       // the power it takes
        float fuel_low, fuel_high;     // kg/h
    };
    // At a fixed N1 the power follows the air density ratio sigma: 1200 shp at 0.7 gives 840,
    // inside 830 to 850. When a pitch is given, the lever no longer sets the speed: at 30 degrees
    // the propeller settles near 1700 rpm although the lever asks for 1000.
    const Case cases[] = {
        {"full power at sea level holds the governor's top", 1200, 1700, 100, 1.0f, 1700, false, 0, 1699, 1701,
         1199, 1201, 300, 360},
        {"full power with the lever back: the same power at fewer rpm", 1200, 1700, 100, 1.0f, 1400, false, 0,
         1399, 1401, 1199, 1201, 300, 360},
        {"a lever past the redline or at feather stays in the governor's range", 750, 2200, 100, 1.0f, 2700, false,
         0, 2199, 2201, 749, 751, 185, 230},
        {"thin air takes power", 1200, 1700, 100, 0.7f, 1700, false, 0, 1699, 1701, 830, 850, 200, 250},
        {"cruise at 89 % N1 at 4000 ft burns a few hundred kg an hour", 1200, 1700, 89, 0.89f, 1700, false, 0,
         1699, 1701, 590, 630, 180, 240},
        {"ground idle turns the propeller slower than the governor asks", 750, 2200, 62.9f, 1.0f, 2200, false, 0,
         1300, 1800, 12, 25, 25, 40},
        {"a plug-in's reference pitch takes the full power at the redline", 1200, 1700, 100, 1.0f, 1000, true, 30,
         1695, 1705, 1199, 1201, 300, 360},
        {"a plug-in's coarser pitch slows it", 1200, 1700, 100, 1.0f, 1700, true, 65, 1300, 1400, 1199, 1201, 300,
         360},
        {"a plug-in's flat pitch on the ground lets idle run over 950 rpm", 1200, 1700, 69.7f, 1.0f, 1700, true, 4,
         1200, 1500, 110, 150, 60, 90},
    };
    for (const Case& c : cases) {
        const TurbineOutput::Parameters parameters = TurbineOutput::with_max_power(c.max_shp * mWattsPerShp);
        const TurbineOutput::Shaft shaft{c.n1_pct,          true,         c.sigma,       0.0f,       rads(c.lever_rpm),
                                         rads(1000.0f),     rads(c.redline_rpm), c.pitch_given, c.pitch_deg};
        const TurbineOutput::Output out = settled(shaft, parameters);
        EXPECT_GE(rpm(out.propeller_rads), c.rpm_low) << c.what;
        EXPECT_LE(rpm(out.propeller_rads), c.rpm_high) << c.what;
        EXPECT_GE(out.power_w / mWattsPerShp, c.shp_low) << c.what;
        EXPECT_LE(out.power_w / mWattsPerShp, c.shp_high) << c.what;
        // The model's flow is in kg/s; times 3600 it is the kg/h of the table.
        EXPECT_GE(out.fuel_flow_kgs * 3600.0f, c.fuel_low) << c.what;
        EXPECT_LE(out.fuel_flow_kgs * 3600.0f, c.fuel_high) << c.what;
        // The torque is what turns the propeller at that speed with that power.
        EXPECT_NEAR(out.torque_nm * out.propeller_rads, out.power_w, out.power_w * 1e-4f + 1.0f) << c.what;
        // N2 is the propeller speed as a percentage of the redline, so 1400 of 1700 rpm reads
        // about 82.4.
        EXPECT_NEAR(out.n2_pct, 100.0f * out.propeller_rads / rads(c.redline_rpm), 0.01f) << c.what;
    }
}

TEST(TurbineOutputTest, OutItBurnsNothingAndThePropellerRunsDownWithoutATorqueSpike)
{
    const TurbineOutput::Parameters parameters = TurbineOutput::with_max_power(559275.0f);
    TurbineOutput::Shaft shaft{100.0f, true, 1.0f, 0.0f, rads(2200), rads(1000), rads(2200), false, 0.0f};
    // Spooling up from rest, the torque stays within the engine's stall torque.
    float peak_torque = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        const TurbineOutput::Output out = TurbineOutput::step(shaft, 0.05f, parameters);
        shaft.propeller_rads = out.propeller_rads;
        peak_torque = std::max(peak_torque, out.torque_nm);
    }
    // Power divided by speed grows without limit near standstill, so the torque needs a ceiling.
    // It is twice the torque of full power at the redline: 559275 W / 230.4 rad/s is about 2428 N
    // m, which allows some 4855. The extra 1 leaves room for rounding.
    EXPECT_LE(peak_torque, 2.0f * 559275.0f / rads(2200) + 1.0f);
    // The shaft keeps the speed it reached in the loop, so the run-down starts from a turning
    // propeller. After the 30 s in settled() it must be below 1 rad/s, under 10 rpm.
    shaft.running = false;
    const TurbineOutput::Output out = settled(shaft, parameters);
    EXPECT_FLOAT_EQ(out.power_w, 0.0f);
    EXPECT_FLOAT_EQ(out.fuel_flow_kgs, 0.0f);
    EXPECT_FLOAT_EQ(out.torque_nm, 0.0f);
    EXPECT_LT(out.propeller_rads, 1.0f);
}

TEST(TurbineOutputTest, GarbageKeepsItFiniteAndAnAircraftWithoutItsPowerTakesTheDefault)
{
    // Zero, NaN and negative powers all count as not given and fall back to the default.
    EXPECT_FLOAT_EQ(TurbineOutput::with_max_power(0.0f).max_power_w, TurbineOutput::Parameters().max_power_w);
    EXPECT_FLOAT_EQ(TurbineOutput::with_max_power(NAN).max_power_w, TurbineOutput::Parameters().max_power_w);
    EXPECT_FLOAT_EQ(TurbineOutput::with_max_power(-5.0f).max_power_w, TurbineOutput::Parameters().max_power_w);
    const TurbineOutput::Shaft garbage{NAN, true, NAN, NAN, INFINITY, NAN, -1.0f, false, NAN};
    // Frame times of zero, NaN and below zero are tried as well, with the engine marked as running
    // so that the power path is taken. Every output must still be finite and not negative.
    for (float dt : {0.1f, 0.0f, NAN, -1.0f}) {
        const TurbineOutput::Output out = TurbineOutput::step(garbage, dt);
        for (float value : {out.power_w, out.propeller_rads, out.torque_nm, out.fuel_flow_kgs, out.n2_pct}) {
            EXPECT_TRUE(std::isfinite(value)) << dt;
            EXPECT_GE(value, 0.0f) << dt;
        }
    }
}

// The host's own turboprop on the stand-in, lit by its starter and run at full throttle.
class TurbineShaftTest : public HostFixture
{
protected:
    void SetUp() override
    {
        // Must come first: it resets the host and would wipe the datarefs set below.
        HostFixture::SetUp();
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
        // Engine 0 is the turboprop under test; engine 1 is the piston that must stay without
        // torque and fuel flow.
        host().set_int_array("sim/aircraft/prop/acf_en_type", {2, 0});
        host().set_int("sim/aircraft/overflow/acf_num_tanks", 2);
        host().set_float_array("sim/flightmodel/weight/m_fuel", {200, 200});
        host().set_float_array("sim/aircraft/engine/acf_pmax_per_engine", {559275.0f});
        host().set_float("sim/aircraft/controls/acf_RSC_mingov_prp", rads(1000));
        host().set_float("sim/aircraft/controls/acf_RSC_redline_prp", rads(2200));
        host().set_float_array("sim/cockpit2/engine/actuators/prop_rotation_speed_rad_sec", {rads(2200)});
        host().set_float_array("sim/cockpit2/electrical/bus_volts", {28});
        host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {1.0f});
        // The starter is held for 20 s and let go before the throttle opens, so the engine has to
        // run by itself through the next 30 s, in which speed and power settle.
        host().command_begin("sim/starters/engage_starter_1");
        host().run_seconds(20.0, 0.05f);
        host().command_end("sim/starters/engage_starter_1");
        host().set_float_array("sim/flightmodel/engine/ENGN_thro", {1.0f});
        host().run_seconds(30.0, 0.05f);
    }
    // Reads the whole array and picks one engine, so the index must lie within the dataref's size.
    float item(const char* name, int engine = 0) const { return host().get_float_array(name)[engine]; }
    float fuel_kg() const
    {
        const std::vector<float> tanks = host().get_float_array("sim/flightmodel/weight/m_fuel");
        return tanks[0] + tanks[1];
    }
};

TEST_F(TurbineShaftTest, FullThrottleGivesTorqueAndFuelFlowWhichDrainsTheTanks)
{
    ASSERT_EQ(host().get_int_array("sim/flightmodel/engine/ENGN_running")[0], 1);
    const float speed = item("sim/flightmodel2/engines/prop_rotation_speed_rad_sec");
    EXPECT_NEAR(rpm(speed), 2200.0f, 5.0f);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/POINT_tacrad"), speed);
    // 750 shp at 2200 rpm: some 2430 N m (1790 lb ft).
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_TRQ"), 2428.0f, 25.0f);
    // Torque times speed must give the power dataref back, here to within 100 W of about 559 kW.
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_TRQ") * speed, item("sim/flightmodel/engine/ENGN_power"), 100.0f);
    const float flow = item("sim/flightmodel/engine/ENGN_FF_");
    EXPECT_GT(flow * 3600.0f, 180.0f);
    EXPECT_LT(flow * 3600.0f, 240.0f);
    // A minute at that flow comes out of both tanks, shared.
    const float before = fuel_kg();
    host().run_seconds(60.0, 0.05f);
    // At 200 kg/h, for example, a minute takes about 3.3 kg. The tanks began with equal fuel and
    // share the drain, so they must also end equal.
    EXPECT_NEAR(before - fuel_kg(), flow * 60.0f, 0.05f);
    const std::vector<float> tanks = host().get_float_array("sim/flightmodel/weight/m_fuel");
    EXPECT_FLOAT_EQ(tanks[0], tanks[1]);
    // The piston beside it gets nothing.
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_TRQ", 1), 0.0f);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_FF_", 1), 0.0f);
}

TEST_F(TurbineShaftTest, APlugInsPitchOrFuelFlowIsItsOwn)
{
    // A plug-in's coarse pitch slows the propeller: the torque rises as the speed falls.
    host().set_int("sim/operation/override/override_prop_pitch", 1);
    host().set_float_array("sim/flightmodel/engine/POINT_pitch_deg_use", {60.0f});
    // Read before the next frame runs, so this is still the torque under the governor although the
    // override is already set.
    const float governed_torque = item("sim/flightmodel/engine/ENGN_TRQ");
    host().run_seconds(10.0, 0.05f);
    EXPECT_LT(rpm(item("sim/flightmodel2/engines/prop_rotation_speed_rad_sec")), 1900.0f);
    // The power stays about the same, so torque rises as speed falls: from 2200 to below 1900 rpm
    // is a factor of more than 1.15, above the 1.1 asked for.
    EXPECT_GT(item("sim/flightmodel/engine/ENGN_TRQ"), 1.1f * governed_torque);

    // A plug-in that holds the fuel flow writes it; the tanks drain by what it wrote.
    host().set_int("sim/operation/override/override_fuel_flow", 1);
    host().set_float_array("sim/flightmodel/engine/ENGN_FF_", {0.01f});
    const float before = fuel_kg();
    host().run_seconds(10.0, 0.05f);
    // The host must leave the written flow alone and drain by it: 0.01 kg/s over 10 s is 0.1 kg.
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_FF_"), 0.01f);
    EXPECT_NEAR(before - fuel_kg(), 0.1f, 0.01f);
}

TEST_F(TurbineShaftTest, CutOffStopsTheFuelAndTheTorque)
{
    // The throttle stays fully open; the mixture lever alone shuts the engine down.
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.0f});
    host().run_seconds(60.0, 0.05f);
    EXPECT_EQ(host().get_int_array("sim/flightmodel/engine/ENGN_running")[0], 0);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_FF_"), 0.0f);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_TRQ"), 0.0f);
    // Taken after the minute of running down, so that fuel burnt before the engine stopped does
    // not count. From here the level must not move at all.
    const float before = fuel_kg();
    host().run_seconds(10.0, 0.05f);
    EXPECT_FLOAT_EQ(fuel_kg(), before);
}

} // namespace
