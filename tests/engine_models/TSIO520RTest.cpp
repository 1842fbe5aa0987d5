/*
 * Checks the TSIO-520-R engine model in a simulated host: how it is assembled, which numbers it
 * gives its parts, and how it behaves when started, boosted, heated and saved. Tests build a model
 * on the fixture's sim, selector and battery, drive it by writing host values into sim and running
 * frames, and then read single parts through part_of. Longer scenarios are left to the shared
 * expect_ helpers, which get a model or a way to make one. Two tests compare complete lists of
 * names, so a change in the model's composition has to be repeated there.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrameOrderNames.h"
#include "TurboTCMFixture.h"
#include "VisitOrder.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/TurboRpmProvider.h"
#include "engine/WinterizationKit.h"
#include "engine_models/TSIO520R.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::EngineTest {
namespace {

// Adds two builders to the shared turbo fixture. The test owns the model through the returned
// unique_ptr, while sim, selector and battery belong to the fixture, which outlives the locals of
// a test body.
class TSIO520RTest : public TurboTCMFixture
{
protected:
    // As the Centurions build it.
    std::unique_ptr<TCM::TSIO520R> make()
    {
        return std::make_unique<TCM::TSIO520R>(sim, selector(), battery, 0.0f, 0.175f, -1.86f);
    }
    // Gives a model that has already been through start with 10, for tests that need a live engine
    // from their first line. It does not call on_disable, so a test that wants the model shut down
    // does that itself.
    std::unique_ptr<TCM::TSIO520R> started()
    {
        auto model = make();
        start(*model, 10);
        return model;
    }
};

TEST_F(TSIO520RTest, VisitsTheEngineDescriptionFirstThenItsPartsInOrder)
{
    // The whole vector is compared, so adding, removing or swapping a part fails here even when
    // the engine still runs. EngineDescription must stay in front.
    auto model = make();
    EXPECT_EQ(visit_order(*model),
              (std::vector<std::string>{"EngineDescription",
                                        "Cylinders",
                                        "OilSystem",
                                        "Starter",
                                        "Propeller",
                                        "PropGovernor",
                                        "MixtureHandle",
                                        "ThrottleSystem",
                                        "DualSpeedFuelPump",
                                        "FuelSystem",
                                        "FuelFilter",
                                        "IHarmonicsProvider",
                                        "NacellesCover",
                                        "PropellerAnimation",
                                        "CowlFlapsSystem",
                                        "StartingBehavior",
                                        "PrimingBehavior",
                                        "StoichiometricMonitor",
                                        "SparkPlugs",
                                        "PowerManager",
                                        "Egt",
                                        "FuelFlow",
                                        "SuperCharger",
                                        "TurboRpmProvider",
                                        "FuelFlowSpreadsContainer",
                                        "MultipleExhausts",
                                        "ManifoldPressure"}));
}

// The cylinders run a second time after the damages: the wear and head temperatures are tuned to it.
TEST_F(TSIO520RTest, EachFrameStepsItsPartsInOrderTheCylindersAgainAfterTheDamages)
{
    // Unlike the visiting order, this list also holds steps such as sounds, damages and tips.
    // Cylinders must appear twice: after FuelFilter, and again between EngineHighPowerDamage and
    // the first tip. Dropping either entry, or moving the second above the damages, breaks the
    // comparison.
    auto model = make();
    EXPECT_EQ(frame_order_names(model->get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "PropGovernor",
                         "MultiAltitudePowerProvider",
                         "MixtureHandle",
                         "ThrottleSystem",
                         "Throttle",
                         "SuperChargerController",
                         "DualSpeedFuelPump",
                         "FuelSystem",
                         "FuelFilter",
                         "Cylinders",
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
                         "Egt",
                         "EngineMonitor",
                         "FuelFlow",
                         "ManifoldPressure",
                         "Combustion",
                         "PumpValueFuelBoost",
                         "FuelFlowSpreadsContainer",
                         "LopPowerRatioProvider",
                         "MultipleExhausts",
                         "CHTAlgorithm",
                         "TurboRpmProvider",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "VaporLockBehavior",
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
                         "TCMAutostartConfiguration"}));
}

TEST_F(TSIO520RTest, TunesItsPartsWithTheEnginesNumbers)
{
    auto model = make();
    EXPECT_STREQ(model->get_name(), "Teledyne Continental Motors TSIO-520-R");
    Cylinders& cylinders = part_of<Cylinders>(*model);
    // The count is unsigned, hence 6u. The float and double checks follow the return types of the
    // getters and allow only rounding differences, so retuning a part means changing its number
    // here too.
    EXPECT_EQ(cylinders.get_cylinders_count(), 6u);
    EXPECT_FLOAT_EQ(cylinders.get_max_rpm(), 2700.0f);
    EXPECT_DOUBLE_EQ(cylinders.get_maximum_tbo_h(), 1600.0);
    OilSystem& oil = part_of<OilSystem>(*model);
    EXPECT_FLOAT_EQ(oil.get_min_quantity_usg(), 1.75f);
    EXPECT_FLOAT_EQ(oil.get_max_quantity_usg(), 2.75f);
    EXPECT_DOUBLE_EQ(oil.get_maximum_tbo_h(), 50.0);
    EXPECT_DOUBLE_EQ(part_of<Starter>(*model).get_maximum_tbo_h(), 500.0);
    // The order of the plug types counts as well as their names, because two vectors are compared.
    EXPECT_EQ(part_of<SparkPlugs>(*model).get_available_sparkplug_types(),
              (std::vector<std::string>{"Massive", "Fine Wire"}));
}

TEST_F(TSIO520RTest, StartsFromColdAndDarkThroughTheContinentalScriptToIdle)
{
    auto model = make();
    expect_start_to_idle(*model);
}

TEST_F(TSIO520RTest, ABatteryGoingFlatAtTheCrankEndsTheStartWithTheFailureText)
{
    auto model = make();
    expect_failure_when_flat_at_the_crank(*model);
}

// The wastegate aims at 5 inHg with the throttle closed and 36.5 inHg with it open.
TEST_F(TSIO520RTest, TheAutomaticWastegateHoldsTheManifoldPressureTheLeverAsksFor)
{
    auto model = started();
    // Host throttle of engine 0, fully open. The long run that follows gives the manifold pressure
    // time to settle before it is read.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    run(*model, 90);
    // Both are references into the model, so the reads after the second run see the new state
    // without another lookup. They must not be used once the model is gone.
    TurboRpmProvider& turbo = part_of<TurboRpmProvider>(*model);
    ManifoldPressure& map = part_of<ManifoldPressure>(*model);
    // A tolerance of 1 accepts 35.5 to 37.5 inHg. The wastegate must also sit strictly between its
    // ends: at 0 or 1 it would be at a stop, and the pressure would match only by chance instead
    // of being regulated.
    EXPECT_NEAR(map.get_map(), 36.5f, 1.0f);
    EXPECT_GT(turbo.get_wastegate_ratio(), 0.0f);
    EXPECT_LT(turbo.get_wastegate_ratio(), 1.0f);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    run(*model, 60);
    // With the throttle closed the wastegate rests exactly on 0. The pressure only has to fall
    // below 20 inHg, since the 5 inHg is what the wastegate aims at and not a value this test
    // expects to be reached.
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 0.0f);
    EXPECT_LT(map.get_map(), 20.0f);
    model->on_disable();
}

TEST_F(TSIO520RTest, ThePreHeaterWarmsTheHeadsAndTheOilOfTheStoppedEngine)
{
    auto model = make();
    expect_preheater_warms(*model);
}

TEST_F(TSIO520RTest, AWinterizationKitRaisesTheHeadTargetBy35F)
{
    auto model = make();
    // The rise is passed in because it belongs to the engine model: 35 F here.
    expect_winterization_rise(*model, 35.0f);
}

TEST_F(TSIO520RTest, ItsStateLoadsBackUnchanged)
{
    // The helper gets a factory instead of a finished model, so it can build equal models as it
    // needs them. The second callback gives a model some history, so that there is more than a
    // fresh state to compare.
    expect_state_round_trip([this] { return make(); },
                            [this](EngineConfiguration& model) {
                                start(model, 10);
                                // The flap handle and the plug type are set after the start, and
                                // the model runs on for a while so that its parts can take them up
                                // before on_disable. The type must be one of the names the model
                                // offers, here the second.
                                part_of<CowlFlapsSystem>(model).set_handle_ratio(0.5f);
                                part_of<SparkPlugs>(model).set_sparkplug_type("Fine Wire");
                                run(model, 5);
                                model.on_disable();
                                stop_the_host_engine();
                            });
}

} // namespace
} // namespace ZYR::EngineTest
