/*
 * Runs the complete Wasp Junior model against a simulated host and checks the order of its parts,
 * their figures, the effect of cold oil, fuel pressure and priming, the start script, the heating
 * aids and the saved state. Tests build a model with make(), may load a state into it, enable it
 * and then advance it in frames. Results are read from the model's parts through part_of, from the
 * host's values through sim, and from the texts collected on the way. run() polls the step texts
 * after each frame, so tests that check the script's texts through steps advance with it.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "FrameOrderNames.h"
#include "ModelFixture.h"
#include "VisitOrder.h"
#include "airframe/EnginePreHeater.h"
#include "core/DataContainer.h"
#include "engine/BoosterCoil.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "engine/MixtureHandle.h"
#include "engine/PowerManager.h"
#include "engine/StartingBehavior.h"
#include "engine/IStoichiometricData.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/WinterizationKit.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/OilFilter.h"
#include "engine_models/WaspJunior.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/WobblePump.h"

namespace ZYR::EngineTest {
namespace {

// What a pilot who has switched the tips off sees: the texts always shown.
class AlwaysShownTexts : public ShownTexts
{
public:
    // Only messages of type 0 reach the base class; the others are dropped here, so the tests can
    // compare the script's texts without tips mixed in.
    void add_messenger(const IMessenger& messenger) override
    {
        if (messenger.get_message_type() == 0)
            ShownTexts::add_messenger(messenger);
    }
};

class WaspJuniorTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The radial's aircraft package has the panel items the model writes.
        sim.set_value(DataId::thranda_fuel_underprimedoverprimed, 0);
        sim.set_value(DataId::thranda_sound_flooded, 0);
    }

    AlwaysShownTexts steps;

    // Each call gives a fresh model on the same simulator, battery and bus, so changes to those
    // reach every model of a test. The model is not enabled yet; the caller does that, after
    // loading a state if it needs one.
    std::unique_ptr<PWC::WaspJunior> make()
    {
        return std::make_unique<PWC::WaspJunior>(sim, selector(), battery, bus, bus, true, 0.0f, 0.5f, -2.21f);
    }
    void enable_with_steps(PWC::WaspJunior& model)
    {
        enable({&model});
        model.register_messenger(steps);
    }
    void run(PWC::WaspJunior& model, float seconds)
    {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            // Advances exactly one frame, so the poll that follows sees every frame and a briefly
            // shown text is not missed.
            frames({&model}, dt, dt);
            steps.poll();
        }
    }
    void start_from_cold_and_dark(PWC::WaspJunior& model, float seconds)
    {
        enable_with_steps(model);
        // Gives the enabled model a second of ordinary frames before the script begins.
        run(model, 1.0f);
        model.autostart();
        run(model, seconds);
    }
    // A state with the oil at the given temperature and, optionally, the automatic metering.
    static void load(PWC::WaspJunior& model, float oil_c, bool automatic_metering = false)
    {
        DataContainer state;
        // The state holds Fahrenheit: 0, 20 and 40 °C are stored as 32, 68 and 104. This key
        // begins with "system" and the one below with "systems"; each must stay as it is written.
        state.set_float("system.engine[0].oil.temp", oil_c * 1.8f + 32.0f);
        // Index 1 selects the automatic metering. Without the key the loaded state says nothing
        // about it.
        if (automatic_metering)
            state.set_int("systems.engine[0].mixtureprovider.index", 1);
        model.load_state(state);
    }
};

TEST_F(WaspJuniorTest, VisitorsMeetTheDescriptionThenThePartsInOrder)
{
    auto model = make();
    ZYRTest::VisitOrder order;
    model->accept(order);
    // The whole list is compared, so a part that is added, dropped or moved shows up here and the
    // change in what visitors meet has to be deliberate.
    const std::vector<std::string> expected = {"EngineDescription",
                                               "Cylinders",
                                               "OilSystem",
                                               "Starter",
                                               "Propeller",
                                               "PropGovernor",
                                               "MixtureHandle",
                                               "ThrottleSystem",
                                               "WobblePump",
                                               "HandPrimer",
                                               "FuelSystem",
                                               "FuelFilter",
                                               "IHarmonicsProvider",
                                               "NacellesCover",
                                               "PropellerAnimation",
                                               "StartingBehavior",
                                               "PrimingBehavior",
                                               "StoichiometricMonitor",
                                               "SparkPlugs",
                                               "PowerManager",
                                               "Egt",
                                               "FuelFlow",
                                               "SuperCharger",
                                               "Carburettor",
                                               "BoosterCoil",
                                               "MultipleFuelFlowProviders",
                                               "ManifoldPressure"};
    EXPECT_EQ(order.names, expected);
    EXPECT_STREQ(model->get_name(), "Pratt & Witney R-985 Wasp Junior");
}

// The cylinders run a second time after the damages: the wear and head temperatures are tuned to it.
TEST_F(WaspJuniorTest, EachFrameStepsItsPartsInOrderTheCylindersAgainAfterTheDamages)
{
    auto model = make();
    // The order decides which values are fresh. The wobble pump comes before the hand primer, so
    // it works with the primer's flow of the frame before. The tips follow the second cylinder
    // step and see its result, and the script comes last, so its settings reach the other parts in
    // the next frame.
    EXPECT_EQ(frame_order_names(model->get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "PropGovernor",
                         "ParametricAltitudePowerProvider",
                         "MixtureHandle",
                         "ThrottleSystem",
                         "Throttle",
                         "WobblePump",
                         "HandPrimer",
                         "FuelSystem",
                         "FuelFilter",
                         "Cylinders",
                         "VibrationModel",
                         "NacellesCover",
                         "PropellerAnimation",
                         "StoichiometricMonitor",
                         "PowerManager",
                         "SparkPlugs",
                         "BackfireSounds",
                         "StartupSounds",
                         "EngineCoolingSounds",
                         "Egt",
                         "EngineMonitor",
                         "FuelFlow",
                         "ManifoldPressure",
                         "Combustion",
                         "LopPowerRatioProvider",
                         "CHTAlgorithm",
                         "Carburettor",
                         "CarburettorIceMapProvider",
                         "CarburettorIcePowerRatioProvider",
                         "RetardedFuelFlow",
                         "ThrottleCrankValueFuelBoost",
                         "EngineCrankValueFuelBoost",
                         "MultipleFuelFlowProviders",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "CombustionStartBehavior",
                         "EngineLowOilPressFailure",
                         "OilSystemHighPressFailure",
                         "EngineOversquareDamage",
                         "TimeDamage",
                         "RedboxDamage",
                         "EngineHighPowerDamage",
                         "Cylinders",
                         "EngineOversquareTip",
                         "EngineHighPowerTip",
                         "EngineRpmLowCHTTip",
                         "EngineHighCHTTip",
                         "EngineRpmLowOilTempTip",
                         "WaspJuniorAutostartConfiguration"}));
}

TEST_F(WaspJuniorTest, ItsPartsCarryTheRadialsNumbers)
{
    auto model = make();
    const Cylinders& cylinders = part_of<Cylinders>(*model);
    EXPECT_EQ(cylinders.get_cylinders_count(), 9u);
    EXPECT_FLOAT_EQ(cylinders.get_max_rpm(), 2300.0f);
    EXPECT_DOUBLE_EQ(cylinders.get_maximum_tbo_h(), 1400.0);
    EXPECT_DOUBLE_EQ(part_of<Starter>(*model).get_maximum_tbo_h(), 500.0);
    OilSystem& oil = part_of<OilSystem>(*model);
    EXPECT_DOUBLE_EQ(oil.get_maximum_tbo_h(), 50.0);
    EXPECT_DOUBLE_EQ(oil.get_filter().get_maximum_tbo_h(), 50.0);
    // Imperial gallons.
    EXPECT_NEAR(oil.get_min_quantity_usg(), 0.25f * 1.20095f, 1e-4f);
    // With 1.20095 US gallons to the imperial gallon, the limits of 0.25 and 5.25 become about
    // 0.30 and 6.30 US gallons.
    EXPECT_NEAR(oil.get_max_quantity_usg(), 5.25f * 1.20095f, 1e-4f);
    EXPECT_EQ(oil.get_grade(), SAE_40);
    EXPECT_EQ(oil.get_oil_change_actions().size(), 3u); // to SAE 40, 50 or 60
    const SparkPlugs& plugs = part_of<SparkPlugs>(*model);
    EXPECT_EQ(plugs.get_available_sparkplug_types(), (std::vector<std::string>{"Massive"}));
}

TEST_F(WaspJuniorTest, EnablingTakesTheHostsEngineFuelFlowAndTemperaturesOverAndDisablingGivesThemBack)
{
    const DataId overrides[] = {DataId::operation_override_override_engines,
                                DataId::operation_override_override_fuel_flow,
                                DataId::operation_override_override_itt_egt,
                                DataId::operation_override_override_cht_oilt};
    // Starts from 0, so that a 1 read later can only come from enabling the model.
    for (DataId id : overrides)
        sim.set_value(id, 0);
    auto model = make();
    model->on_enable();
    // The failure message prints the id as a number, which tells the four overrides apart.
    for (DataId id : overrides)
        EXPECT_EQ(sim.get_int(id), 1) << static_cast<int>(id);
    model->on_disable();
    for (DataId id : overrides)
        EXPECT_EQ(sim.get_int(id), 0) << static_cast<int>(id);
}

// The carburettor's spread keeps one record for each of the nine cylinders: the tenth,
// unlabelled offset of the list would count a cylinder twice.
TEST_F(WaspJuniorTest, TheMixtureMonitorKeepsOneRecordPerCylinder)
{
    auto model = make();
    enable({model.get()});
    // Half a second of frames comes first, so the monitor is read as it stands in use and not as
    // it was built.
    frames({model.get()}, 0.5f);
    const StoichiometricMonitor& monitor = part_of<StoichiometricMonitor>(*model);
    std::vector<unsigned> cylinders;
    for (const IStoichiometricData* record : monitor.get_data())
        cylinders.push_back(record->get_cylinder_number());
    // Sorting makes the check independent of the order of the records. Duplicates are kept, so a
    // cylinder counted twice still fails the comparison.
    std::sort(cylinders.begin(), cylinders.end());
    EXPECT_EQ(cylinders, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Both effects run linearly from 0 to 40 °C. At 20 °C, halfway, the power share is 0.15 + 0.85 / 2
// = 0.575 and the window is 25 / 2 = 12.5 s.
struct ColdOilCase {
    float oil_c;
    float power_share; // of the engine's power at warm oil
    float window_s;    // the start pops after the engine catches
};

class WaspJuniorColdOilTest : public WaspJuniorTest, public ::testing::WithParamInterface<ColdOilCase>
{
protected:
    // The engine turning at the given rpm, host-held, for one frame; its power in hp.
    float power_hp(PWC::WaspJunior& model, float rpm)
    {
        // Speed and running flag are set before the single update, so the power is computed for
        // exactly this rpm and both engines are compared under the same conditions.
        set_rpm(rpm);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
        model.update(1.0f / 30.0f);
        return part_of<PowerManager>(model).get_current_power_hp();
    }
};

TEST_P(WaspJuniorColdOilTest, ColdOilCutsThePowerAndLengthensTheStartPops)
{
    const ColdOilCase& c = GetParam();
    // Ignition and throttle are the same for every model in this test, which leaves the oil
    // temperature as the only difference.
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 3);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    auto warm = make();
    warm->on_enable();
    load(*warm, 40.0f);
    const float warm_hp = power_hp(*warm, 1800);
    // The warm model is disabled and destroyed before the cold one is made, so the two never drive
    // the host together.
    warm->on_disable();
    warm.reset();

    auto cold = make();
    cold->on_enable();
    load(*cold, c.oil_c);
    // Keeps the division below meaningful: a warm engine without power would make any ratio
    // worthless.
    ASSERT_GT(warm_hp, 1.0f);
    EXPECT_NEAR(power_hp(*cold, 1800) / warm_hp, c.power_share, 0.01f);

    // The pops start as the engine passes 200 rpm and stop when the window ends.
    auto pops = make();
    // A new model is needed because the cold one has already been running, and its pops would not
    // begin with this start.
    pops->on_enable();
    load(*pops, c.oil_c);
    set_rpm(0);
    // One frame at standstill makes the jump to 300 rpm a real passage through 200 rpm.
    pops->update(0.1f);
    set_rpm(300);
    float popping_s = 0.0f;
    // The 40 s reach well past the longest window of 25 s, so the end of the pops is seen and not
    // cut off by the loop.
    for (float t = 0; t < 40.0f; t += 0.1f) {
        pops->update(0.1f);
        sim.advance_time(0.1);
        // Keeps the time of the last frame with the sound on, not a sum. If the sound never comes
        // on it stays 0, as the case with warm oil expects.
        if (sim.get_float(DataId::thranda_sound_flooded) > 0.0f)
            popping_s = t;
    }
    EXPECT_NEAR(popping_s, c.window_s, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(OilTemperatures, WaspJuniorColdOilTest,
                         ::testing::Values(ColdOilCase{0, 0.15f, 25}, ColdOilCase{20, 0.575f, 12.5f},
                                           ColdOilCase{40, 1, 0}));

TEST_F(WaspJuniorTest, TheWobblePumpMakesThePressureThePrimerUsesUp)
{
    auto model = make();
    enable({model.get()});
    frames({model.get()}, 1.0f);
    const FuelSystem& lines = part_of<FuelSystem>(*model);
    WobblePump& wobble = part_of<WobblePump>(*model);
    HandPrimer& primer = part_of<HandPrimer>(*model);
    // Below 200 rpm and without strokes there is no pressure.
    EXPECT_FLOAT_EQ(lines.get_fuel_pressure_psi(), 0.0f);

    // Each stroke takes 0.4 s, out and back. The loop stops at 1.5 psi or after ten strokes, so a
    // pump that builds nothing fails at the checks below and does not hang the test.
    for (int stroke = 0; stroke < 10 && wobble.get_current_boost_psi() < 1.5f; ++stroke) {
        wobble.set_handle_ratio(1.0f);
        frames({model.get()}, 0.2f);
        wobble.set_handle_ratio(0.0f);
        frames({model.get()}, 0.2f);
    }
    const float boost = wobble.get_current_boost_psi();
    ASSERT_GT(boost, 0.5f);
    ASSERT_LT(boost, 3.0f);
    // The engine stands still, so the pressure in the lines is the hand pump's alone.
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), boost, 0.01f);

    // Pushing the primer in delivers fuel by the pressure's share of 3 psi and uses the
    // pressure up at 0.15 psi a second at full flow.
    primer.set_handle_ratio(1.0f);
    // The handle has to be out for a frame first, because the fuel is delivered on its way back
    // in.
    frames({model.get()}, 0.1f);
    primer.set_handle_ratio(0.0f);
    const float before = wobble.get_current_boost_psi();
    // A single update separates the pressure read above from the flow checked below. At 1.5 psi
    // the expected flow is 0.01515 * 1.5 / 3 = 0.007575.
    model->update(0.1f);
    const float flow_ratio = primer.get_fuelflow_ratioprovider().get_ratioprovider_value();
    EXPECT_NEAR(primer.get_fuelflow_valueprovider().get_valueprovider_value(), 0.01515f * before / 3.0f, 0.0005f);
    // The pump takes the primer's flow of the frame before.
    model->update(0.1f);
    // At a flow ratio of 0.5, one frame of 0.1 s uses up 0.15 * 0.5 * 0.1 = 0.0075 psi.
    EXPECT_NEAR(wobble.get_current_boost_psi(), before - 0.15f * flow_ratio * 0.1f, 0.002f);
}

TEST_F(WaspJuniorTest, ThePanelValuesAreLeftAloneWhileThePauseLasts)
{
    auto model = make();
    enable({model.get()});
    // A turning engine gives the model something to write, so the zero counts below come from the
    // pause.
    set_rpm(1000);
    sim.set_paused(true);
    model->update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_n1), 0);
    EXPECT_EQ(sim.write_count(DataId::thranda_fuel_underprimedoverprimed), 0);
    EXPECT_EQ(sim.write_count(DataId::thranda_sound_flooded), 0);
    sim.set_paused(false);
    // Written before the parts update: the values of the frame before.
    const float primed = part_of<StartingBehavior>(*model).get_primed_ratio();
    model->update(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_engine_engn_n1, 0), 23.0f);
    // The panel item takes a percentage: a primed ratio of 0.4 is written as 40.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_fuel_underprimedoverprimed), primed * 100.0f);
    // Exactly one write after two updates confirms that the paused one wrote nothing.
    EXPECT_EQ(sim.write_count(DataId::thranda_sound_flooded), 1);
}

TEST_F(WaspJuniorTest, StartsFromColdAndDarkThroughItsScriptAndIdles)
{
    auto model = make();
    enable_with_steps(*model);
    run(*model, 1.0f);
    EXPECT_FALSE(model->is_running());
    model->autostart();
    run(*model, 1.0f);
    // Running from the first step on, long before the engine fires.
    EXPECT_TRUE(model->is_running());
    // The model counts as running while its script works, although the host's engine is still
    // stopped. The final state therefore needs the cylinders' own running flag as well.
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    run(*model, 120);
    EXPECT_TRUE(model->is_running());
    // The comparison covers every text and its place, so an extra failure text or a repeated step
    // would also show.
    EXPECT_EQ(steps.texts,
              (Texts{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On", "Beacon: On",
                     "Propeller: Full Decrease RPM", "Fuel Pressure: use wobble pump to max 5PSI",
                     "Mixture: full rich or auto-rich", "Primer: pump as required", "Mixture: rich or auto-rich",
                     "Throttle: open 1 inch", "Booster Coil: on", "Starter: engage",
                     "Mixture: ensure full rich or auto-rich", "Booster Coil: off", "Alternator: on"}));
    const Cylinders& cylinders = part_of<Cylinders>(*model);
    EXPECT_TRUE(cylinders.is_running());
    EXPECT_GT(cylinders.get_rpm(), 500.0f);
    EXPECT_LT(cylinders.get_rpm(), 1500.0f);
    EXPECT_FALSE(part_of<BoosterCoil>(*model).get_switch());
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    // 99.48 rad/s is about 950 rpm, the propeller setting in place once the script is through.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 0), 99.48f);
}

TEST_F(WaspJuniorTest, AFlatBatteryEndsWithTheFailureTextAndNoAlternator)
{
    // The bus is dead before the model is even built, so the whole script runs without power and
    // not just the crank.
    bus.set_ratio(0.0f);
    auto model = make();
    start_from_cold_and_dark(*model, 120);
    const Texts& texts = steps.texts;
    // Protects the index below, which would wrap around with fewer than two texts.
    ASSERT_GE(texts.size(), 2u);
    // The script gets as far as the mixture check after the starter; the texts for switching the
    // coil off and the alternator on must not follow.
    EXPECT_EQ(texts[texts.size() - 2], "Mixture: ensure full rich or auto-rich");
    EXPECT_EQ(texts.back(), "The startup attempt failed. Check the status of your engine using the tech report.");
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_generator_on), 0);
    EXPECT_FALSE(part_of<Cylinders>(*model).is_running());
    EXPECT_FALSE(model->is_running());
}

TEST_F(WaspJuniorTest, AFloodedEngineIsClearedWithTheCoilOnBeforeTheCrank)
{
    auto model = make();
    enable_with_steps(*model);
    frames({model.get()}, 1.0f);
    WobblePump& wobble = part_of<WobblePump>(*model);
    HandPrimer& primer = part_of<HandPrimer>(*model);
    const StartingBehavior& start = part_of<StartingBehavior>(*model);
    // Pump and primer move together, since the primer needs the pressure the pump builds. Even
    // passes pull both handles out and odd ones push them in, 0.5 s each, for at most 200 passes
    // or 100 s.
    for (int stroke = 0; stroke < 200 && !start.is_flooded(); ++stroke) {
        wobble.set_handle_ratio(stroke % 2 == 0 ? 1.0f : 0.0f);
        primer.set_handle_ratio(stroke % 2 == 0 ? 1.0f : 0.0f);
        frames({model.get()}, 0.5f);
    }
    // If the engine is not flooded by now, the script would take its normal path and the checks
    // below would say nothing about clearing.
    ASSERT_TRUE(start.is_flooded());
    model->autostart();
    run(*model, 120);
    const Texts& texts = steps.texts;
    const auto closed = std::find(texts.begin(), texts.end(), "Mixture: closed");
    ASSERT_NE(closed, texts.end());
    // The four texts must follow one another directly: the mixture is closed and the throttle
    // opened before the coil and then the starter come on.
    EXPECT_EQ(Texts(closed, std::min(closed + 4, texts.end())),
              (Texts{"Mixture: closed", "Throttle: full", "Booster Coil: on", "Starter: engage"}));
}

TEST_F(WaspJuniorTest, TheAutomaticMeteringHoldsTheLeverJustBelowAutoRichForTheStart)
{
    auto model = make();
    EXPECT_FALSE(model->is_using_automixture());
    // Loaded before the model is enabled, so the automatic metering is in place from the first
    // frame on.
    load(*model, 15.0f, true);
    EXPECT_TRUE(model->is_using_automixture());
    enable({model.get()});
    frames({model.get()}, 1.0f);
    model->autostart();
    const DataId lever = DataId::cockpit2_engine_actuators_mixture_ratio;
    // Stops in the very frame in which the throttle text comes up, before later steps can move the
    // lever. The limit of 3600 frames equals 120 s.
    for (int frame = 0; frame < 3600 && shown.texts.back() != "Throttle: open 1 inch"; ++frame)
        frames({model.get()}, 1.0f / 30.0f);
    ASSERT_EQ(shown.texts.back(), "Throttle: open 1 inch");
    // The product is 0.855.
    EXPECT_NEAR(sim.get_float(lever, 0), 0.95f * 0.9f, 1e-4f);
}

TEST_F(WaspJuniorTest, TheWinterizationKitRaisesTheHeadTargetsBy35F)
{
    WinterizationKit kit(sim, 1.0f);
    std::unique_ptr<PWC::WaspJunior> models[2];
    float targets[2] = {};
    for (int mounted = 0; mounted < 2; ++mounted) {
        // Both models share this one kit. The first model's target is read before the kit is
        // switched on for the second, so it stays a value without the kit.
        kit.enable(mounted == 1);
        models[mounted] = make();
        models[mounted]->set_winterization_kit(kit);
        enable({models[mounted].get()});
        frames({models[mounted].get()}, 0.5f);
        // The target answers within half a second of frames, while the head temperature itself
        // would need much longer to follow.
        targets[mounted] = part_of<Cylinders>(*models[mounted]).get_chts_f().front().target_cht_f;
    }
    EXPECT_NEAR(targets[1] - targets[0], 35.0f, 0.01f);
}

TEST_F(WaspJuniorTest, TheRunningPreHeaterWarmsTheStoppedEnginesHeadsAndOil)
{
    // A cold day leaves the heater a clear gap to work on.
    sim.set_value(DataId::weather_temperature_ambient_c, 0.0);
    EnginePreHeater preheater(sim);
    preheater.set_running(true);
    std::unique_ptr<PWC::WaspJunior> models[2];
    float cht_f[2] = {};
    float oil_f[2] = {};
    // Heated and unheated engines go through the same five minutes, so the comparison leaves out
    // whatever the weather alone does to the temperatures.
    for (int heated = 0; heated < 2; ++heated) {
        models[heated] = make();
        if (heated == 1) {
            models[heated]->set_preheater(preheater);
            models[heated]->set_preheater(preheater); // a second cart changes nothing
        }
        enable({models[heated].get()});
        // Steps of a whole second keep the five minutes down to about 300 frames.
        frames({models[heated].get()}, 300.0f, 1.0f);
        cht_f[heated] = part_of<Cylinders>(*models[heated]).get_cht_f();
        oil_f[heated] = part_of<OilSystem>(*models[heated]).get_temp_f();
    }
    EXPECT_GT(cht_f[1], cht_f[0] + 1.0f);
    EXPECT_GT(oil_f[1], oil_f[0] + 1.0f);
}

TEST_F(WaspJuniorTest, SavesAndLoadsItsStateUnchanged)
{
    // The first function supplies fresh models and the second brings one into a state worth
    // saving. Oil temperature, metering and coil switch are set on purpose, so that a value lost
    // on the way does not pass unnoticed as a default.
    expect_state_round_trip([this] { return make(); },
                            [this](EngineConfiguration& model) {
                                // The cast holds because the models passed in come from the
                                // factory above, which makes only this type.
                                auto& radial = static_cast<PWC::WaspJunior&>(model);
                                load(radial, 30.0f, true);
                                enable({&radial});
                                part_of<BoosterCoil>(radial).set_switch(true);
                                frames({&radial}, 2.0f);
                            });
}

} // namespace
} // namespace ZYR::EngineTest
