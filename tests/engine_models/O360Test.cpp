/*
 * Tests the O360 engine model in its three mounts by building it on a simulated parked aircraft
 * and comparing what it reports with fixed tables. Some tests only construct the model and read
 * its parts, while others start it with its autostart, step frames and then read the parts or the
 * values written to the simulator. Parts are found by visiting the model, so a lookup throws if
 * the model does not offer that part. The simulator, the buses, the fuel selector and the list of
 * shown texts belong to the fixture and are shared by every model a test makes, so conditions are
 * set there before or between frames. Tests that depend on the mount run once per entry of a
 * single mount table.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameOrderNames.h"
#include "ModelFixture.h"
#include "VisitOrder.h"
#include "airframe/EnginePreHeater.h"
#include "core/GeneralSettings.h"
#include "core/LinearInterpolation.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"
#include "engine/PowerManager.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/StartingBehavior.h"
#include "engine/WinterizationKit.h"
#include "engine_models/O360.h"
#include "helpers/Helpers.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::EngineTest {
namespace {

using Lycoming::O360;
using Names = std::vector<std::string>;

// Feeds the parameterized suite below, which runs each of its tests once per entry. The
// table-driven tests further down list their mounts themselves, so a mount added here does not
// reach them.
constexpr O360::Mount MOUNTS[] = {O360::CARBURETTED_FIXED_PITCH, O360::INJECTED, O360::INJECTED_CONSTANT_SPEED};

// Compared whole with the last text shown, so a change of wording in the model has to be repeated
// here.
const char* const FAILED = "The startup attempt failed. Check the status of your engine using the tech report.";

// Adds the engine under test to the parked aircraft. The tests hold the model themselves, so it is
// destroyed at the end of the test body, before the fixture's battery, buses and selectors.
class O360Test : public ModelFixture
{
protected:
    // Only builds the model: it is neither enabled nor connected to the shown texts, so a test
    // that steps frames or expects messages calls enable() or start_from_cold_and_dark() first.
    // selector() creates the selector of engine 0 on the first call and returns the same one
    // afterwards.
    std::unique_ptr<O360> make(O360::Mount mount, bool both_tanks = false)
    {
        return std::make_unique<O360>(sim, mount, selector(), battery, bus, pump_bus, both_tanks, false, 0.0f, 0.38f,
                                      -0.71f);
    }
    // Started from cold and dark and left to idle.
    std::unique_ptr<O360> started(O360::Mount mount)
    {
        // The default of one tank at a time applies here, as both_tanks is left false.
        std::unique_ptr<O360> model = make(mount);
        // One second of frames passes before the autostart and 60 seconds after it. Nothing here
        // checks that the engine caught, so callers assert is_running() before they measure
        // anything.
        start_from_cold_and_dark({model.get()}, 60);
        return model;
    }
    float rpm(O360& model) { return part_of<Cylinders>(model).get_rpm(); }
};

TEST_F(O360Test, EachMountIsNamedRatedAndVisitsItsOwnPartsInOrder)
{
    // Parts that all three mounts visit first, in this order. The order is part of the expectation
    // because whole lists are compared.
    const Names common{"EngineDescription",
                       "Cylinders",
                       "OilSystem",
                       "Propeller",
                       "MixtureHandle",
                       "FuelPump",
                       "FuelSystem",
                       "FuelFilter",
                       "ThrottleSystem",
                       "IHarmonicsProvider",
                       "NacellesCover",
                       "PropellerAnimation",
                       "StartingBehavior",
                       "PrimingBehavior",
                       "StoichiometricMonitor",
                       "SparkPlugs",
                       "Starter",
                       "PowerManager",
                       "FuelFlow",
                       "Egt"};
    struct Case {
        O360::Mount mount;
        const char* name;
        float rated_hp;
        // Parts visited after the common ones. The two injected mounts have a spreads container
        // where the carburetted one has its carburettor, and only the constant speed mount ends
        // with a governor.
        Names tail;
    } cases[] = {
        {O360::CARBURETTED_FIXED_PITCH,
         "Lycoming O-360-A3A",
         180,
         {"Carburettor", "MultipleExhausts", "ManifoldPressure"}},
        {O360::INJECTED,
         "Lycoming IO-360-L2A",
         180,
         {"FuelFlowSpreadsContainer", "MultipleExhausts", "ManifoldPressure"}},
        {O360::INJECTED_CONSTANT_SPEED,
         "Lycoming IO-360-C1C",
         200,
         {"FuelFlowSpreadsContainer", "MultipleExhausts", "ManifoldPressure", "PropGovernor"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<O360> model = make(c.mount);
        EXPECT_STREQ(model->get_name(), c.name);
        EXPECT_EQ(model->get_rated_power_hp(), c.rated_hp) << c.name;
        // Collects the names as the model hands out its parts, through the same accept() that lets
        // other parts find them.
        ZYRTest::VisitOrder order;
        model->accept(order);
        Names expected = common;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(order.names, expected) << c.name;
    }
}

TEST_F(O360Test, EachMountStepsItsOwnPartsInOrderEachFrame)
{
    // The order in which parts are stepped, which is not the visiting order: Cylinders comes
    // second when visiting but ninth here. The constant speed list is the injected one plus
    // PropGovernor after EngineMonitor. EngineLeanOfPeakTip stands twice in a row in every list,
    // and both entries are expected.
    const struct {
        O360::Mount mount;
        PartNames order;
    } cases[] = {
        {O360::CARBURETTED_FIXED_PITCH,
         PartNames{"OilSystem",
                   "Starter",
                   "StarterLinearSpeedUpdater",
                   "Propeller",
                   "MixtureHandle",
                   "FuelPump",
                   "FuelSystem",
                   "FuelFilter",
                   "Cylinders",
                   "BackfireSounds",
                   "StartupSounds",
                   "EngineCoolingSounds",
                   "PowerManager",
                   "MultiAltitudePowerProvider",
                   "Combustion",
                   "FuelFlow",
                   "ManifoldPressure",
                   "Egt",
                   "EngineCrankValueFuelBoost",
                   "ThrottleCrankValueFuelBoost",
                   "RetardedFuelFlow",
                   "NegativeGFuelCutoffBehavior",
                   "ThrottleAdvancePowerRatioProvider",
                   "LopPowerRatioProvider",
                   "MultipleExhausts",
                   "CHTAlgorithm",
                   "ThrottleSystem",
                   "Throttle",
                   "VibrationModel",
                   "NacellesCover",
                   "PropellerAnimation",
                   "StoichiometricMonitor",
                   "SparkPlugs",
                   "EngineMonitor",
                   "FixedPitchPropGovernor",
                   "PrimingBehavior",
                   "StartingBehavior",
                   "SpoolupBehavior",
                   "Carburettor",
                   "CarburettorIceMapProvider",
                   "CarburettorIcePowerRatioProvider",
                   "EngineLowOilPressFailure",
                   "OilSystemHighPressFailure",
                   "TimeDamage",
                   "EngineRpmLowOilTempTip",
                   "EngineHighCHTTip",
                   "EngineLeanOfPeakTip",
                   "EngineLeanOfPeakTip",
                   "CarburettorAutostartConfiguration"}},
        {O360::INJECTED,
         PartNames{"OilSystem",
                   "Starter",
                   "StarterLinearSpeedUpdater",
                   "Propeller",
                   "MixtureHandle",
                   "FuelPump",
                   "FuelSystem",
                   "FuelFilter",
                   "Cylinders",
                   "BackfireSounds",
                   "StartupSounds",
                   "EngineCoolingSounds",
                   "PowerManager",
                   "MultiAltitudePowerProvider",
                   "Combustion",
                   "FuelFlow",
                   "FuelFlowSpreadsContainer",
                   "ManifoldPressure",
                   "Egt",
                   "EngineCrankValueFuelBoost",
                   "PumpValueFuelBoost",
                   "LopPowerRatioProvider",
                   "MultipleExhausts",
                   "CHTAlgorithm",
                   "ThrottleSystem",
                   "Throttle",
                   "VibrationModel",
                   "NacellesCover",
                   "PropellerAnimation",
                   "StoichiometricMonitor",
                   "SparkPlugs",
                   "EngineMonitor",
                   "PrimingBehavior",
                   "StartingBehavior",
                   "SpoolupBehavior",
                   "MixtureStopBehavior",
                   "EngineLowOilPressFailure",
                   "OilSystemHighPressFailure",
                   "TimeDamage",
                   "EngineRpmLowOilTempTip",
                   "EngineHighCHTTip",
                   "EngineLeanOfPeakTip",
                   "EngineLeanOfPeakTip",
                   "BendixAutostartConfiguration"}},
        {O360::INJECTED_CONSTANT_SPEED,
         PartNames{"OilSystem",
                   "Starter",
                   "StarterLinearSpeedUpdater",
                   "Propeller",
                   "MixtureHandle",
                   "FuelPump",
                   "FuelSystem",
                   "FuelFilter",
                   "Cylinders",
                   "BackfireSounds",
                   "StartupSounds",
                   "EngineCoolingSounds",
                   "PowerManager",
                   "MultiAltitudePowerProvider",
                   "Combustion",
                   "FuelFlow",
                   "FuelFlowSpreadsContainer",
                   "ManifoldPressure",
                   "Egt",
                   "EngineCrankValueFuelBoost",
                   "PumpValueFuelBoost",
                   "LopPowerRatioProvider",
                   "MultipleExhausts",
                   "CHTAlgorithm",
                   "ThrottleSystem",
                   "Throttle",
                   "VibrationModel",
                   "NacellesCover",
                   "PropellerAnimation",
                   "StoichiometricMonitor",
                   "SparkPlugs",
                   "EngineMonitor",
                   "PropGovernor",
                   "PrimingBehavior",
                   "StartingBehavior",
                   "SpoolupBehavior",
                   "MixtureStopBehavior",
                   "EngineLowOilPressFailure",
                   "OilSystemHighPressFailure",
                   "TimeDamage",
                   "EngineRpmLowOilTempTip",
                   "EngineHighCHTTip",
                   "EngineLeanOfPeakTip",
                   "EngineLeanOfPeakTip",
                   "BendixAutostartConfiguration"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<O360> model = make(c.mount);
        EXPECT_EQ(frame_order_names(model->get_frame_order()), c.order) << model->get_name();
    }
}

TEST_F(O360Test, EveryPistonModelShowsTheEngineMonitorOption)
{
    // The settings object is shared by the whole process, so an earlier model may already have
    // made the option visible. Hiding it first proves that constructing this model shows it again,
    // without enabling it or running a frame.
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, false);
    std::unique_ptr<O360> model = make(O360::INJECTED);
    EXPECT_TRUE(GeneralSettings::get_instance()->is_setting_visible(SettingsId::engine_monitor_on));
}

TEST_F(O360Test, TheBuiltPartsCarryTheEnginesNumbers)
{
    std::unique_ptr<O360> model = make(O360::INJECTED);
    Cylinders& cylinders = part_of<Cylinders>(*model);
    OilSystem& oil = part_of<OilSystem>(*model);
    SparkPlugs& plugs = part_of<SparkPlugs>(*model);
    EXPECT_EQ(cylinders.get_cylinders_count(), 4u);
    EXPECT_EQ(cylinders.get_max_rpm(), 2700.0f);
    EXPECT_EQ(cylinders.get_maximum_tbo_h(), 2000.0);
    EXPECT_EQ(oil.get_maximum_tbo_h(), 50.0);
    EXPECT_EQ(oil.get_filter().get_maximum_tbo_h(), 100.0);
    EXPECT_EQ(part_of<Starter>(*model).get_maximum_tbo_h(), 500.0);
    // Quantities are in US gallons: 1.25 is 5 quarts and 2.0 is 8 quarts.
    EXPECT_EQ(oil.get_min_quantity_usg(), 1.25f);
    EXPECT_EQ(oil.get_max_quantity_usg(), 2.0f);
    // The order matters as well as the names, since types are chosen by index: 0 is Massive, the
    // type a new model starts with, and 1 is Fine Wire.
    EXPECT_EQ(plugs.get_available_sparkplug_types(), (Names{"Massive", "Fine Wire"}));
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
}

TEST_F(O360Test, TheConstantSpeedMountHoldsItsFuelPressureTargets)
{
    std::unique_ptr<O360> model = started(O360::INJECTED_CONSTANT_SPEED);
    ASSERT_TRUE(model->is_running());
    FuelSystem& lines = part_of<FuelSystem>(*model);
    // Two minutes let the pressure settle before it is read, and the same again after the switch,
    // so the test checks the steady value and not how fast it is reached.
    frames({model.get()}, 120);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), 24.0f, 0.5f) << "engine-driven pump";
    part_of<FuelPump>(*model).set_switch(true);
    frames({model.get()}, 120);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), 30.0f, 0.5f) << "with the boost pump";
}

// Each mount on a parked aircraft of its own.
class O360MountTest : public O360Test, public ::testing::WithParamInterface<O360::Mount>
{
protected:
    // Both injected mounts answer false, so the tests below treat them alike.
    bool carburetted() const { return GetParam() == O360::CARBURETTED_FIXED_PITCH; }
};

std::string mount_name(const ::testing::TestParamInfo<O360::Mount>& info)
{
    // Indexed by the enum value, so the names must stand in the order of the enum and a new mount
    // needs a name here. GoogleTest accepts only letters, digits and underscores in such names,
    // and they must be unique.
    const char* const names[] = {"CarburettedFixedPitch", "Injected", "InjectedConstantSpeed"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Mounts, O360MountTest, ::testing::ValuesIn(MOUNTS), mount_name);

TEST_P(O360MountTest, StartsItselfFromColdAndDarkAndIdles)
{
    // The exact sequence of texts the autostart shows. Here the pump is switched on before
    // cranking and off again once the starter has done its work.
    const Texts carburettor{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On",
                            "Beacon: On",         "Fuel Pump: on",      "Mixture: rich", "Throttle: open 1 inch",
                            "Starter: engage",    "Fuel Pump: off",     "Alternator: on"};
    // The injected start opens the mixture and throttle, runs the electric pump, then closes the
    // mixture before the starter engages. The repeated mixture and throttle texts are expected, so
    // they must not be merged.
    const Texts injected{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off",         "Battery: On",
                         "Beacon: On",         "Mixture: full rich", "Throttle: open 1 inch", "Electric Fuel Pump: on",
                         "Mixture: closed",    "Mixture: closed",    "Throttle: open 1 inch", "Starter: engage",
                         "Alternator: on"};
    std::unique_ptr<O360> model = make(GetParam());
    enable({model.get()});
    frames({model.get()}, 1);
    EXPECT_FALSE(model->is_running());
    model->autostart();
    // With a duration equal to the default step, the loop in frames() runs exactly once: it starts
    // at 0 and stops when the time reaches 1/30 s.
    frames({model.get()}, 1.0f / 30.0f);
    // The aircraft counts the engine as running from the start's first step on.
    EXPECT_TRUE(model->is_running());
    // The simulator's own running flag is still 0 at this point, so the two notions of running
    // differ until the engine has really started.
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);

    frames({model.get()}, 90);
    EXPECT_EQ(shown.texts, carburetted() ? carburettor : injected);
    EXPECT_TRUE(model->is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
    // A band for idling rather than a fixed speed, because the three mounts need not settle at the
    // same rpm.
    EXPECT_GT(rpm(*model), 700.0f);
    EXPECT_LT(rpm(*model), 1600.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
}

TEST_P(O360MountTest, ABatteryTooWeakToCrankEndsTheStartWithTheFailureText)
{
    // Cuts only the starter's supply. The pump bus keeps the full ratio given in SetUp, so the
    // start gets as far as cranking and fails there.
    bus.set_ratio(0.0f);
    std::unique_ptr<O360> model = make(GetParam());
    start_from_cold_and_dark({model.get()}, 120);
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_EQ(shown.texts.back(), FAILED);
    EXPECT_FALSE(model->is_running());
    // Exactly zero, as the crankshaft must never have been turned.
    EXPECT_EQ(rpm(*model), 0.0f);
    // Counts writes instead of reading the value, which shows that the alternator step was never
    // reached. A switch turned on and off again would also end at 0.
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_generator_on), 0);
}

TEST_P(O360MountTest, StateSavedAfterARunLoadsBackUnchanged)
{
    // The factory is called twice, once for the model that is used and saved and once for the
    // model that loads. The second runs no frames between loading and saving, so a difference can
    // only come from the state itself.
    expect_state_round_trip([&] { return make(GetParam()); },
                            [&](EngineConfiguration& model) {
                                // Running the engine and then changing the cover, the oil quantity
                                // and the plug type moves the state away from that of a new model.
                                // With default values, a field missing from loading could go
                                // unnoticed.
                                start_from_cold_and_dark({&model}, 40);
                                part_of<NacellesCover>(model).set_nacelles_cover_visible(false);
                                part_of<OilSystem>(model).set_quantity_ratio(0.6f);
                                // Shut down with the mixture before the aircraft saves.
                                set_mixture(0.0f);
                                frames({&model}, 30);
                                EXPECT_FALSE(model.is_running());
                                // Index 1 is Fine Wire, not the Massive type a new model has. It
                                // is set after the shutdown, and the result is checked so that a
                                // refused change cannot pass silently.
                                EXPECT_TRUE(part_of<SparkPlugs>(model).set_sparkplug_type_index(1));
                            });
}

TEST_P(O360MountTest, OnlyTheFixedPitchMountWritesTheN1AndThePrimingGaugeAndNotWhilePaused)
{
    sim.set_active(DataId::thranda_fuel_underprimedoverprimed, true);
    std::unique_ptr<O360> model = make(GetParam());
    // 1850 rpm lies halfway between the two points of the N1 scale: (1850 - 1000) / 1700 = 0.5,
    // and 30 + 0.5 * 70 = 65 %.
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(1850));
    sim.set_paused(true);
    model->update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_n1), 0);
    EXPECT_EQ(sim.write_count(DataId::thranda_fuel_underprimedoverprimed), 0);
    sim.set_paused(false);
    model->update(0.1f);
    model->update(0.1f);
    // Compares two booleans: the carburetted mount must have written at least once and the
    // injected mounts not at all.
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_n1) > 0, carburetted());
    EXPECT_EQ(sim.write_count(DataId::thranda_fuel_underprimedoverprimed) > 0, carburetted());
    if (carburetted()) {
        // 1000 rpm: 30 %, 2700 rpm: 100 %.
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_engine_engn_n1, 0), 65.0f, 0.01f);
        // Dry heads: under-primed (written before this frame's start logic).
        const float primed = part_of<StartingBehavior>(*model).get_primed_ratio();
        EXPECT_LT(primed, 0.0f);
        EXPECT_NEAR(sim.get_float(DataId::thranda_fuel_underprimedoverprimed), primed * 100.0f, 0.1f);
    }
}

TEST_P(O360MountTest, SustainedNegativeGStarvesOnlyTheCarburettedEngine)
{
    std::unique_ptr<O360> model = started(GetParam());
    ASSERT_TRUE(model->is_running());
    // Short pushes: the timer runs back down in positive g between them.
    for (int push = 0; push < 3; ++push) {
        // Each push lasts 4 s and is followed by 6 s at 1 g. The three pushes add up to 12 s of
        // negative g, so the test also catches a timer that only adds up and never recovers.
        sim.set_value(DataId::flightmodel_forces_g_nrml, -0.5);
        frames({model.get()}, 4);
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        frames({model.get()}, 6);
    }
    EXPECT_TRUE(model->is_running());
    sim.set_value(DataId::flightmodel_forces_g_nrml, -0.5);
    // One unbroken push of 20 s, five times as long as the short ones. Only the carburetted mount
    // has a NegativeGFuelCutoffBehavior in its frame order, and only that engine may stop.
    frames({model.get()}, 20);
    EXPECT_EQ(model->is_running(), !carburetted());
}

// The 2700 rpm curve of a mount's power chart at one altitude, as MAP (inHg) -> hp.
struct ChartCase {
    O360::Mount mount;
    float altitude_ft;
    float ambient_inhg; // the standard pressure there
    // Half throttle at sea level and full throttle at altitude, where the thinner air already
    // limits the manifold pressure. Both keep it within the 15 to 25 inHg the test demands.
    float throttle;
    // Points in rising order of manifold pressure; the expected power is interpolated between
    // them.
    Points curve;
};

class O360ChartTest : public O360Test, public ::testing::WithParamInterface<ChartCase>
{};

INSTANTIATE_TEST_SUITE_P(
    Charts, O360ChartTest,
    ::testing::Values(
        ChartCase{O360::CARBURETTED_FIXED_PITCH, 0, 29.92f, 0.5f, {{8.5f, 20}, {17, 82}, {28.6f, 180}}},
        ChartCase{O360::CARBURETTED_FIXED_PITCH, 10000, 20.58f, 1, {{8.5f, 20}, {17, 106}, {28.6f, 180}}},
        ChartCase{O360::INJECTED, 0, 29.92f, 0.5f, {{8.5f, 20}, {18, 105}, {25.5f, 180}}},
        ChartCase{O360::INJECTED, 12000, 19.03f, 1, {{8.5f, 2.5f}, {18, 127}, {25.5f, 180}}},
        ChartCase{O360::INJECTED_CONSTANT_SPEED, 0, 29.92f, 0.5f, {{8.5f, 20}, {17, 77.77f}, {28.4f, 200}}},
        ChartCase{O360::INJECTED_CONSTANT_SPEED, 8000, 22.22f, 1, {{8.5f, 2.5f}, {17, 88.6578f}, {28.4f, 212}}}));

TEST_P(O360ChartTest, BestPowerAt2700RpmFollowsTheMountsChartAtItsAltitude)
{
    const ChartCase& c = GetParam();
    // The engine is started at the standard conditions of the parked aircraft, and only then are
    // altitude, pressure and throttle changed.
    std::unique_ptr<O360> model = started(c.mount);
    ASSERT_TRUE(model->is_running());
    sim.set_value(DataId::flightmodel_position_elevation, Helpers::ft_to_m(c.altitude_ft));
    sim.set_value(DataId::weather_barometer_current_inhg, c.ambient_inhg);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.throttle);
    // The host holds the propeller at 2700 rpm.
    const float radsec = Helpers::rpm_to_rads(2700);
    for (int frame = 0; frame < 300; ++frame) {
        for (DataId id : {DataId::flightmodel_engine_engn_tacrad, DataId::flightmodel_engine_point_tacrad,
                          DataId::flightmodel2_engines_prop_rotation_speed_rad_sec})
            sim.set_value(id, 0, radsec);
        frames({model.get()}, 1.0f / 30.0f);
    }
    const float map = part_of<ManifoldPressure>(*model).get_map();
    // The expected power is read at the pressure the model actually reached, so the test does not
    // depend on how throttle maps to pressure. For the carburetted mount at 20 inHg, the 10000 ft
    // curve gives 106 + 3 / 11.6 * 74 = 125.1 hp and the sea level curve 107.3 hp, far more apart
    // than the 1 % tolerance.
    const float expected = LinearInterpolation(c.curve).get_y_value(map);
    // Inside the curve, where the charts of the mounts and altitudes differ.
    EXPECT_GT(map, 15.0f);
    EXPECT_LT(map, 25.0f);
    EXPECT_NEAR(part_of<PowerManager>(*model).get_current_best_power_hp(), expected, 0.01f * expected) << map;
}

TEST_F(O360Test, TheHeadTemperatureTargetsFollowTheHostVersionAndTheWinterizationKit)
{
    // The head-temperature targets of the same idling engine.
    auto targets_at_idle = [this](int version, bool kit_mounted) {
        // Every case starts from a newly parked aircraft. The version and the kit are set after
        // this and before the model is made, so the whole start runs under them.
        restart();
        sim.set_sim_version(version);
        WinterizationKit kit(sim, 1.08f);
        kit.enable(kit_mounted);
        std::unique_ptr<O360> model = make(O360::INJECTED);
        model->set_winterization_kit(kit);
        // All cases run for the same time, since a target read at another moment of the warm-up or
        // at another power could differ for that reason alone.
        start_from_cold_and_dark({model.get()}, 60);
        EXPECT_TRUE(model->is_running());
        const float target = part_of<Cylinders>(*model).get_chts_f().front().target_cht_f;
        // restart() requires that no model of the previous case is left, and the target has
        // already been copied out.
        model.reset();
        return target;
    };
    // A host below the version at which the limit changes; 11350 is on the other side of it.
    const float older = targets_at_idle(11300, false);
    // The same start gives the same heads: the cases below differ only in what they set.
    EXPECT_EQ(targets_at_idle(11300, false), older);
    const float newer = targets_at_idle(11350, false);
    const float with_kit = targets_at_idle(11350, true);
    // The high limit (425 or 390 F) scales with power: at idle the newer host's target is lower.
    EXPECT_LT(newer, older - 1.0f);
    // The kit is compared with the same host version without it, so the 40 F come from the kit
    // alone.
    EXPECT_NEAR(with_kit - newer, 40.0f, 0.5f);
}

TEST_F(O360Test, ThePreHeaterWarmsTheHeadsAndTheOilOfAStoppedEngine)
{
    // -30 C is -22 F. The engine is enabled but never started, so it gives off no heat of its own.
    sim.set_value(DataId::weather_temperature_ambient_c, -30.0);
    EnginePreHeater preheater(sim);
    std::unique_ptr<O360> model = make(O360::INJECTED);
    model->set_preheater(preheater);
    preheater.add_engine(*model);
    enable({model.get()});
    // Steps in slices of one simulated minute: one preheater update, then 30 engine frames of 2 s.
    // Three hours take 180 slices, or 5400 frames; the coarse step keeps such a long time
    // affordable.
    auto soak = [&](float hours) {
        for (float t = 0; t < hours * 3600.0f; t += 60.0f) {
            preheater.update(1);
            frames({model.get()}, 60, 2.0f);
        }
    };
    Cylinders& heads = part_of<Cylinders>(*model);
    OilSystem& oil = part_of<OilSystem>(*model);
    // Lets heads and oil cool towards the outside air before the reference temperatures are taken.
    // The preheater is updated during this time too, but is not switched on until afterwards.
    soak(3);
    const float cold_cht = heads.get_cht_f();
    const float cold_oil = oil.get_temp_f();
    preheater.show_and_enable();
    soak(1);
    // Without the heater the temperatures could only stay or keep falling in this cold, so a rise
    // of more than 10 F within the hour has to come from it.
    EXPECT_GT(heads.get_cht_f(), cold_cht + 10.0f);
    EXPECT_GT(oil.get_temp_f(), cold_oil + 10.0f);
}

} // namespace
} // namespace ZYR::EngineTest
