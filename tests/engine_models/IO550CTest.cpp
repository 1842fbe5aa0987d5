/*
 * Checks the IO-550-C model, mostly as the twin it is fitted to: two engines linked so that one
 * start request on the left also starts the right, with the right propeller governor slaved to the
 * left. build_twin() makes, links and enables the pair. Tests that need a single engine construct
 * it locally on index 0 instead. Other tests compare the model with the IO-520-BB, pin its
 * stepping order and power chart, and make sure that the two engines' saved states do not collide.
 */
#include <set>

#include "FrameOrderNames.h"
#include "StateKeys.h"
#include "TCMModelFixture.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleSystem.h"
#include "engine_models/IO520BB.h"
#include "engine_models/IO550C.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/PropGovernor.h"

namespace ZYR::EngineTest {
namespace {

using ZYR::TCM::IO520BB;
using ZYR::TCM::IO550C;
using Baron = Probe<IO550C>;

// One array for both levers: index 0 is the left engine, 1 the right.
const DataId PROP_LEVER = DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec;

// A twin at rest, cold and dark, its right tank nearly empty.
class IO550CTest : public TCMModelFixture
{
protected:
    // The fixture's own setup runs first, so the twin's values written here replace whatever it
    // put in the same places.
    void SetUp() override
    {
        TCMModelFixture::SetUp();
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {50, 1});
        // Both selectors off: the script sets them.
        sim.set_value(DataId::fuel_selector_left, 0);
        sim.set_value(DataId::fuel_selector_right, 0);
        sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {1, 1});
        sim.set_array(DataId::flightmodel_engine_engn_mixt, {1, 1});
        sim.set_array(DataId::flightmodel_engine_engn_thro, {0, 0});
        sim.set_array(PROP_LEVER, {0, 0});
    }
    // Both engines must exist before they can be linked, and the links are in place before either
    // is enabled. The first position number is mirrored, -1.66 for the left and 1.66 for the
    // right.
    void build_twin()
    {
        left_engine.reset(new Baron(sim, selector(0), battery, -1.66f, 0.03f, -0.47f));
        right_engine.reset(new Baron(sim, selector(1), battery, 1.66f, 0.03f, -0.47f));
        // This link is what carries the start over: the test below calls autostart() on the left
        // engine alone.
        left_engine->set_next_engine(*right_engine);
        right_engine->slave_prop_governor_to(*left_engine);
        enable({left_engine.get(), right_engine.get()});
    }
    std::unique_ptr<Baron> left_engine;
    std::unique_ptr<Baron> right_engine;
};

TEST_F(IO550CTest, TheTwinStartsItsLeftThenItsRightEngine)
{
    build_twin();
    frames({left_engine.get(), right_engine.get()}, 2);
    left_engine->autostart();
    bool overlapped = false;
    run_until({left_engine.get(), right_engine.get()}, 400, [&] {
        // Sticky: a single frame with both scripts running is remembered until the end, although
        // the wait itself goes on.
        overlapped = overlapped || (left_engine->mAutostart->is_running() && right_engine->mAutostart->is_running());
        // Both scripts standing still is not enough, as that could also be so between the end of
        // the left start and the beginning of the right one. The right alternator is switched on
        // by the last step of the right script, so it marks the real end.
        return !left_engine->mAutostart->is_running() && !right_engine->mAutostart->is_running() &&
            sim.get_int(DataId::cockpit_electrical_generator_on, 1) == 1;
    });
    EXPECT_FALSE(overlapped);
    const Texts start{
        "Parking brakes: On", "Fuel Selector: Set",    "Cowl flaps: Open",   "Avionics: off",  "Battery: On",
        "Beacon: On",         "Propeller: High RPM",   "Mixture: full rich", "Throttle: full", "Electric Fuel Pump: on",
        "Mixture: rich",      "Throttle: open 1 inch", "Starter: engage",    "Alternator: on"};
    // The right engine's start finds the battery on and says nothing of it.
    Texts both = start;
    // 14 texts from the left engine and 13 from the right make 27, in that order.
    for (const std::string& text : start) {
        if (text != "Battery: On")
            both.push_back(text);
    }
    EXPECT_EQ(shown.texts, both);
    // Tank 1 holds too little: both engines feed from tank 0.
    EXPECT_EQ(sim.get_int(DataId::fuel_selector_left), 1);
    // The right engine's selector points to the same tank as the left one, not to the tank on its
    // own side.
    EXPECT_EQ(sim.get_int(DataId::fuel_selector_right), 1);
    // Each script set its own engine's propeller lever.
    EXPECT_FLOAT_EQ(sim.get_float(PROP_LEVER, 0), 282.74f);
    EXPECT_FLOAT_EQ(sim.get_float(PROP_LEVER, 1), 282.74f);
    frames({left_engine.get(), right_engine.get()}, 20);
    for (int engine : {0, 1}) {
        EXPECT_GT(sim.get_int(DataId::flightmodel_engine_engn_running, engine), 0) << engine;
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, engine), 1) << engine;
    }
    EXPECT_GT(right_engine->mCylinders->get_rpm(), 500.0f);
    EXPECT_LT(right_engine->mCylinders->get_rpm(), 1300.0f);
}

TEST_F(IO550CTest, DiffersFromTheIO520BBInItsPumpThrustAndMessages)
{
    // One IO-520-BB and one IO-550-C, each alone on engine 0.
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    // A list of its own for the Bonanza's engine, so that the two messenger counts can be compared
    // further down.
    ShownTexts bonanza_texts;
    Probe<IO520BB> bonanza(sim, selector(0), battery, 0.0f, 0.17f, -1.64f);
    bonanza.register_messenger(bonanza_texts);
    const std::vector<std::string> bonanza_parts = visit_order(bonanza);
    Baron baron(sim, selector(0), battery, -1.66f, 0.03f, -0.47f);
    baron.register_messenger(shown);
    std::vector<std::string> baron_parts = visit_order(baron);

    EXPECT_STREQ(bonanza.get_name(), "Teledyne Continental Motors IO-520-BB");
    EXPECT_STREQ(baron.get_name(), "Teledyne Continental Motors IO-550-C");
    EXPECT_NE(bonanza.mAdditionalThrust, nullptr);
    // The thrust is missing altogether here, not present with an effect of 0, so code that steps,
    // saves or loads it has to allow for null.
    EXPECT_EQ(baron.mAdditionalThrust, nullptr);
    // The same parts met in the same order, the pump a dual-speed one.
    ASSERT_EQ(baron_parts.size(), bonanza_parts.size());
    // The sizes were asserted equal first, since this loop indexes both lists by the length of
    // one. The additional thrust is not among the visited parts, so its absence does not shift the
    // names.
    for (std::size_t i = 0; i < baron_parts.size(); ++i) {
        if (bonanza_parts[i] == "FuelPump")
            EXPECT_EQ(baron_parts[i], "DualSpeedFuelPump");
        else
            EXPECT_EQ(baron_parts[i], bonanza_parts[i]);
    }
    EXPECT_FLOAT_EQ(bonanza.mFuelPump->get_max_fuel_flow(), 0.0103f);
    EXPECT_FLOAT_EQ(baron.mFuelPump->get_max_fuel_flow(), 0.008f);
    // The governor's messages are the twin's only extra ones.
    EXPECT_EQ(shown.messenger_count(), bonanza_texts.messenger_count() + 1);

    // Without the additional thrust, every frame, save and load skips it.
    baron.on_enable();
    // One second in single frames, followed by a save and a load. Nothing is compared: the test
    // passes if no path touches the missing part.
    for (int i = 0; i < 30; ++i)
        frames({&baron}, 1.0f / 30.0f, 1.0f / 30.0f);
    DataContainer state;
    baron.save_state(state);
    baron.load_state(state);
    baron.on_disable();
}

// 2700 rpm, full throttle: at sea level past the chart's top, at 16000 ft and more on its
// 14 to 18 inHg stretch. The host version plays no part.
// The Bonanza's engine has its own order of the same runs: the additional thrust is its alone.
TEST_F(IO550CTest, EachFrameStepsItsPartsInOrder)
{
    IO550C engine(sim, selector(0), battery, -1.66f, 0.03f, -0.47f);
    // Not the Bonanza's list with one entry removed. Here the throttle parts follow the cylinders
    // directly, the fuel flow is stepped before combustion instead of after the manifold pressure,
    // and the head temperature comes after the exhausts. Neither list can be copied over the
    // other.
    EXPECT_EQ(frame_order_names(engine.get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "PropGovernor",
                         "MultiAltitudePowerProvider",
                         "MixtureHandle",
                         "DualSpeedFuelPump",
                         "FuelSystem",
                         "FuelFilter",
                         "Cylinders",
                         "ThrottleSystem",
                         "Throttle",
                         "VibrationModel",
                         "NacellesCover",
                         "PropellerAnimation",
                         "CowlFlapsSystem",
                         "StoichiometricMonitor",
                         "PowerManager",
                         "SparkPlugs",
                         "BackfireSounds",
                         "StartupSounds",
                         "EngineCoolingSounds",
                         "EngineMonitor",
                         "Egt",
                         "FuelFlow",
                         "Combustion",
                         "ManifoldPressure",
                         "PumpValueFuelBoost",
                         "FuelFlowSpreadsContainer",
                         "LopPowerRatioProvider",
                         "MultipleExhausts",
                         "CHTAlgorithm",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "VaporLockBehavior",
                         "EngineLowOilPressFailure",
                         "OilSystemHighPressFailure",
                         "EngineOversquareDamage",
                         "TimeDamage",
                         "RedboxDamage",
                         "EngineOversquareTip",
                         "EngineRpmLowCHTTip",
                         "EngineHighCHTTip",
                         "TCMAutostartConfiguration"}));
}

TEST_F(IO550CTest, PowerChartsScaleWithAltitudeWhateverTheHost)
{
    struct Case {
        int version;
        double elevation_m;
        double ambient_inhg;
    };
    // Each height runs under both host versions with the same expected power, so a chart that
    // depended on the version would fail one of the pair.
    for (const Case& c : {Case{11300, 0, 29.92}, Case{10900, 0, 29.92}, Case{11300, 5000, 16}, Case{10900, 5000, 16}}) {
        sim.set_sim_version(c.version);
        sim.set_value(DataId::flightmodel_position_elevation, c.elevation_m);
        sim.set_value(DataId::weather_barometer_current_inhg, c.ambient_inhg);
        Baron baron(sim, selector(0), battery, -1.66f, 0.03f, -0.47f);
        const float hp = chart_hp(baron, 1);
        // Read after chart_hp(), so it is the pressure that belongs to the power just measured.
        const float map = baron.mManifoldPressure->get_map();
        if (c.elevation_m > 0) {
            // The formula below is a straight line between the chart's points at 14 and 18 inHg.
            // Outside that stretch it would not apply, so the test stops here.
            ASSERT_GT(map, 14.0f);
            ASSERT_LT(map, 18.0f);
        }
        // At height the power runs from 106.8 to 159 over 4 inHg and is then raised by 1.26. A MAP
        // of 16 gives 106.8 + 2 * 52.2 / 4 = 132.9, and 1.26 * 132.9 = 167.454 hp.
        const float expected = c.elevation_m == 0 ? 307.5f : 1.26f * (106.8f + (map - 14) * (159 - 106.8f) / 4);
        EXPECT_NEAR(hp, expected, 0.05f) << c.version << " at " << c.elevation_m << " m, MAP " << map;
    }
}

TEST_F(IO550CTest, KeepsEachEnginesRiggingUnderItsOwnKeys)
{
    build_twin();
    right_engine->set_throttle_ratio_diff(0.03f);
    right_engine->set_mixture_ratio_diff(0.05f);
    right_engine->set_prop_governor_rpm_diff(20);
    EXPECT_FLOAT_EQ(right_engine->mThrottle->get_max_allowed_error_ratio(), 0.03f);
    EXPECT_FLOAT_EQ(right_engine->mMixture->get_mixture_ratio_diff(), 0.05f);
    // The left engine keeps 0, so the setting belongs to one engine and is not shared by the pair.
    EXPECT_FLOAT_EQ(left_engine->mThrottle->get_max_allowed_error_ratio(), 0.0f);

    DataContainer left_state;
    left_engine->save_state(left_state);
    DataContainer right_state;
    right_engine->save_state(right_state);
    EXPECT_FLOAT_EQ(right_state.get_float("system.engine[1].throttlediff"), 0.03f);
    EXPECT_FALSE(left_state.has_key("system.engine[1].throttlediff"));
    // No key of one engine is the other's.
    const std::set<std::string> left_keys = ZYRTest::state_keys(left_state);
    // A key used by both would let one engine's value overwrite the other's wherever the two are
    // saved into one container.
    for (const std::string& key : ZYRTest::state_keys(right_state))
        EXPECT_EQ(left_keys.count(key), 0u) << key;

    // The right engine's state into a fresh right engine, and out again unchanged.
    const std::string before = right_state.to_string();
    right_engine->on_disable();
    // The new engine is neither linked to the left one nor enabled. Its rigging can therefore come
    // from the loaded state alone.
    right_engine.reset(new Baron(sim, selector(1), battery, 1.66f, 0.03f, -0.47f));
    right_engine->load_state(right_state);
    EXPECT_EQ(saved(*right_engine), before);
    EXPECT_FLOAT_EQ(right_engine->mMixture->get_mixture_ratio_diff(), 0.05f);
}

} // namespace
} // namespace ZYR::EngineTest
