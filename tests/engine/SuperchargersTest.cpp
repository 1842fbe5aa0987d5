/*
 * Follows boost from its source to its control: exhaust, mixture and wastegate set the
 * turbocharger's speed, that speed or a geared one drives a compressor, and the compressor raises
 * the inlet pressure. Wastegate controllers close the loop by moving the turbocharger's wastegate
 * ratio, either to a fixed value or towards the manifold pressure asked for by the lever. A
 * container runs one of several such controllers, offers the swap as a maintenance job and stores
 * the choice. Compressor pressure is worked out when asked for, whereas turbocharger speed,
 * housing temperature and wastegate move only in update().
 */
#include <cmath>
#include <string>

#include "../manager/ManagerFixture.h"
#include "MixtureFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "engine/FixedWastegate.h"
#include "engine/GearedRpmProvider.h"
#include "engine/MultipleSuperChargerController.h"
#include "engine/SuperCharger.h"
#include "engine/SuperChargerController.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/TurboRpmProvider.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The frame used for stepping, in seconds. It is also the longest step the turbocharger takes: its
// 0.1 s case moves no further than one of this length.
constexpr float H = 1.0f / 30.0f;

// Counts its frames, as a wastegate controller would be stepped.
struct CountingController : IUpdate {
    void update(float) override { ++frames; }
    int frames = 0;
};

class SuperchargersTest : public MixtureFixture
{
protected:
    void SetUp() override
    {
        MixtureFixture::SetUp();
        // Standard pressure at sea level makes the standard temperature 15 degrees C, so a test at
        // 15 sees no temperature correction.
        sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
        sim.set_value(DataId::flightmodel_position_elevation, 0);
    }
    // Joins label, description and status, so one comparison covers the three texts. They are
    // refreshed first, since they change after a swap.
    std::string text_of(MaintenanceAction& action)
    {
        refresh_texts_of(action);
        return std::string(action.get_action_label()) + " | " + action.get_description() + " | " +
            action.get_status_string();
    }
    void refresh_texts_of(MaintenanceAction& action)
    {
        // Time moves on through the fixture's clock, while the frame passed to the action is 0.
        clock += 1;
        action.update(0);
    }
    FixedRpm impeller;
    FixedMixture mixture;
    ValueProvider inlet{29.92f};
};

} // namespace

TEST_F(SuperchargersTest, OutletPressureRisesWithImpellerSpeedAndFallsInWarmAir)
{
    SuperCharger compressor(sim, inlet, impeller, 1);
    EXPECT_EQ(compressor.get_engine_number(), 1u);
    // The curve gives the rise over the inlet pressure, and multiplier and temperature scale that
    // rise, not the whole: 1 + 1.8 x 0.708 gives 2.275 times the inlet, about 68.1 inHg. Past the
    // last point the curve stays flat, as at 40000 rpm, and 13500 lies halfway between two points.
    // Each degree above standard takes 1/80 off the rise: 20 degrees warmer gives 0.75, 40 degrees
    // colder 1.5.
    struct Case {
        float rpm;
        float multiplier;
        float oat_c;
        float outlet;
    };
    for (const Case& c :
         {Case{27000, 1, 15, 29.92f * 1.7081808f}, Case{27000, 1.8f, 15, 29.92f * (1 + 1.8f * 0.7081808f)},
          Case{3000, 1, 15, 29.92f}, Case{40000, 1, 15, 29.92f * 1.7081808f},
          Case{13500, 1, 15, 29.92f * (1 + (0.09442411f + 0.1770452f) / 2)},
          Case{27000, 1, 35, 29.92f * (1 + 0.75f * 0.7081808f)},
          Case{27000, 1, -25, 29.92f * (1 + 1.5f * 0.7081808f)}}) {
        impeller.rpm = c.rpm;
        compressor.set_boost_mult(c.multiplier);
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        EXPECT_NEAR(compressor.get_outlet_press(), c.outlet, 0.01f) << c.rpm << " x" << c.multiplier << " " << c.oat_c;
        EXPECT_FLOAT_EQ(compressor.get_valueprovider_value(), compressor.get_outlet_press());
    }
    EXPECT_NEAR(29.92f * 1.7081808f, 51.1f, 0.02f);

    // Standard temperature falls 2 degrees per 1000 ft of pressure altitude.
    sim.set_value(DataId::flightmodel_position_elevation, 10000 / 3.2808399);
    // At 10000 ft the standard is 15 - 20 = -5, so this is again a day without correction. The
    // inlet provider is still at 29.92, which is why the outlet matches the one at sea level.
    sim.set_value(DataId::weather_temperature_ambient_c, -5);
    impeller.rpm = 27000;
    compressor.set_boost_mult(1);
    EXPECT_NEAR(compressor.get_outlet_press(), 29.92f * 1.7081808f, 0.01f);

    // Replaces the built-in curve. 5000 rpm is halfway to a rise of 1, hence 1.5 times the inlet;
    // height and temperature go back to standard so nothing else scales it.
    compressor.set_boost_vs_rpm({{0, 0}, {10000, 1}});
    impeller.rpm = 5000;
    sim.set_value(DataId::flightmodel_position_elevation, 0);
    sim.set_value(DataId::weather_temperature_ambient_c, 15);
    EXPECT_NEAR(compressor.get_outlet_press(), 29.92f * 1.5f, 1e-3);

    // From here the object stands for the engine shaft, and the gearing multiplies both its speed
    // and its maximum by 10.
    impeller.rpm = 2500;
    impeller.max_rpm = 2700;
    GearedRpmProvider geared(impeller, 10);
    EXPECT_FLOAT_EQ(geared.get_rpm(), 25000);
    EXPECT_FLOAT_EQ(geared.get_max_rpm(), 27000);
}

TEST_F(SuperchargersTest, TurbochargerSpinsUpWithTheExhaustItIsGiven)
{
    rpm.rpm = 2700;
    // The settled speed is 27000 times the wastegate ratio, and times 0.75 at mixture 0. One step
    // covers 4 x H of the way there: 27000 x 4 / 30 = 3600 rpm. The row with 0.1 s expects the
    // same 3600, not 10800, because a long frame is cut to H.
    struct Case {
        float mixture;
        float wastegate;
        float dt;
        float first_step;
        float settled;
    };
    for (const Case& c :
         {Case{1, 1, H, 27000 * 4 * H, 27000}, Case{0, 1, H, 20250 * 4 * H, 20250},
          Case{1, 1, 0.1f, 27000 * 4 * H, 27000}, Case{1, 0.5f, H, 13500 * 4 * H, 13500}, Case{1, 0, H, 0, 0}}) {
        mixture.ratio = c.mixture;
        TurboRpmProvider turbo(sim, rpm, mixture, egt, 27000);
        turbo.set_wastegate_ratio(c.wastegate);
        turbo.update(c.dt);
        EXPECT_NEAR(turbo.get_rpm(), c.first_step, 1) << c.mixture << " " << c.wastegate << " dt " << c.dt;
        // 300 frames are 10 s, long enough at this rate for the speed to settle within 1 rpm.
        for (int i = 0; i < 300; ++i) {
            turbo.update(H);
        }
        EXPECT_NEAR(turbo.get_rpm(), c.settled, 1) << c.mixture << " " << c.wastegate;
        EXPECT_FLOAT_EQ(turbo.get_max_rpm(), 27000);
    }
    TurboRpmProvider turbo(sim, rpm, mixture, egt, 27000);
    // The ratio is kept within 0 to 1. Note its direction: 1 gives the turbocharger its full speed
    // and 0 gives it none.
    turbo.set_wastegate_ratio(1.7f);
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 1);
    turbo.set_wastegate_ratio(-0.2f);
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 0);
    EXPECT_EQ(turbo.get_engine_number(), 0u);
    turbo.update(-1);
    EXPECT_FLOAT_EQ(turbo.get_rpm(), 0) << "a negative frame counts as none";
}

TEST_F(SuperchargersTest, TurbochargerHousingWarmsWithALagOfAMinute)
{
    run(10);
    const float reference = egt.get_reference_egt_f();
    // A reference above 500 puts the target above 750, so the housing has to warm by more than 100
    // degrees and the tolerance of 15 below cannot hide a missing rise.
    ASSERT_GT(reference, 500);
    rpm.rpm = 2700;
    TurboRpmProvider turbo(sim, rpm, mixture, egt, 27000);
    turbo.set_wastegate_ratio(1);
    // The first update only has to place the housing at the outside air, 15 degrees C or 59 F.
    turbo.update(H);
    EXPECT_NEAR(turbo.get_turbo_housing_temp_f(), 59, 0.5) << "from the outside air at the first update";
    for (int i = 0; i < 300; ++i) {
        turbo.update(H);
    }
    // Ten seconds at full speed: the housing covers 1 - e^(-10/60) of the way to 500 + EGT / 2.
    const float target = 500 + reference * 0.5f;
    // The factor is about 0.154. With a reference of 1400, for example, the target is 1200 and the
    // housing reaches about 59 + 1141 x 0.154 = 234 F.
    EXPECT_NEAR(turbo.get_turbo_housing_temp_f(), 59 + (target - 59) * (1 - std::exp(-10.0f / 60)), 15);
    const float warm = turbo.get_turbo_housing_temp_f();
    sim.set_paused(true);
    turbo.update(1);
    EXPECT_FLOAT_EQ(turbo.get_turbo_housing_temp_f(), warm) << "nothing changes while paused";
    sim.set_paused(false);

    TurboRpmProvider closed(sim, rpm, mixture, egt, 27000);
    // The wastegate ratio is never set and stays at 0. This update fixes the start at 59 F, before
    // the air warms to 30 degrees C, which is 86 F.
    closed.update(H);
    sim.set_value(DataId::weather_temperature_ambient_c, 30);
    // Ten minutes are ten time constants, leaving 27 x e^-10, about 0.001 degrees, well within the
    // tolerance.
    for (int i = 0; i < 600 * 30; ++i) {
        closed.update(H);
    }
    EXPECT_NEAR(closed.get_turbo_housing_temp_f(), 86, 1e-2) << "a closed wastegate leaves it at the outside air";
}

TEST_F(SuperchargersTest, AutomaticWastegateHoldsTheLeverManifoldPressure)
{
    Throttle lever(sim, 0);
    FixedMap map;
    TurboRpmProvider turbo(sim, rpm, mixture, egt, 27000);
    SuperChargerController controller(sim, map, lever, turbo, 41);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    lever.update(0.1f);
    // The controller takes its target from the lever, so the steps below hold only with the lever
    // fully forward.
    ASSERT_FLOAT_EQ(lever.get_min_allowed_throttle_ratio(), 1);
    // The step is the pressure error times a gain times the frame. The gain falls near the target:
    // 0.2 at errors of 10 and 5, 0.1 at 3, 0.01 at 0.5, and 0.01 again when 3 too high. So 10 x
    // 0.2 x 0.05 = 0.1. The frame is cut to 0.1 s, which makes the 0.5 s row give 0.2 and not 1.
    struct Case {
        float map;
        float dt;
        float step;
    };
    // Target 5 + lever x (41 - 5) = 41 inHg.
    for (const Case& c : {Case{31, 0.05f, 0.1f}, Case{38, 0.05f, 0.015f}, Case{44, 0.05f, -0.0015f},
                          Case{40.5f, 0.05f, 0.00025f}, Case{31, 0.5f, 0.2f}, Case{36, 0.05f, 0.05f}}) {
        // Back to the middle for each row, so the step is measured from a known start and has room
        // both ways.
        turbo.set_wastegate_ratio(0.5f);
        map.map = c.map;
        controller.update(c.dt);
        EXPECT_NEAR(turbo.get_wastegate_ratio(), 0.5f + c.step, 1e-5) << c.map << " dt " << c.dt;
    }
    turbo.set_wastegate_ratio(0.99f);
    map.map = 10;
    controller.update(0.1f);
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 1);
    // The manifold pressure is still far too low at 10, so an update that ignored the pause would
    // move the ratio.
    sim.set_paused(true);
    turbo.set_wastegate_ratio(0.5f);
    controller.update(0.1f);
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 0.5f);
    sim.set_paused(false);

    FixedWastegate fixed(turbo, 1.4f);
    fixed.update(0.1f);
    EXPECT_FLOAT_EQ(turbo.get_wastegate_ratio(), 1) << "kept within 0..1";
}

TEST_F(SuperchargersTest, WastegateKitsSwapInTheHangar)
{
    MultipleSuperChargerController kits(sim, 1);
    // Before a kit is added there is no job to offer, so the pointer is null and callers have to
    // check it.
    EXPECT_EQ(kits.get_switch_action(), nullptr) << "no kits yet";
    EXPECT_FLOAT_EQ(kits.get_power_ratioprovider().get_ratioprovider_value(), 0);
    CountingController fixed;
    CountingController automatic;
    kits.add_controller(fixed, "Fixed W/G", 200, 1);
    kits.add_controller(automatic, "Autom. W/G", 3000, 1.04f);
    kits.update(0.1f);
    EXPECT_EQ(fixed.frames, 1);
    EXPECT_EQ(automatic.frames, 0) << "only the kit in use runs";
    EXPECT_FLOAT_EQ(kits.get_power_ratioprovider().get_ratioprovider_value(), 1);

    MaintenanceAction* job = kits.get_switch_action();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(text_of(*job), "Use Autom. W/G | Mount Autom. W/G | Fixed W/G in use");
    // The label counts engines from 1, the id from 0. The index at the end of the id is that of
    // the kit in use, so it becomes 1 after the swap.
    EXPECT_STREQ(job->get_item_label(), "Eng. #2 Wastegate type");
    EXPECT_STREQ(job->get_id(), "systems.engine[1].set_wastegate_action[0]");
    EXPECT_FLOAT_EQ(job->get_price(), 200);
    EXPECT_EQ(job->get_required_minutes(), 360u);
    EXPECT_EQ(job->get_group_id(), 32u);
    EXPECT_TRUE(job->execute());

    // The swap takes effect in the kits' next update: now the second controller is stepped and the
    // power ratio is read as 1.04.
    kits.update(0.1f);
    EXPECT_EQ(automatic.frames, 1);
    EXPECT_FLOAT_EQ(kits.get_power_ratioprovider().get_ratioprovider_value(), 1.04f);
    // Asked for again after the swap, because the way back is a different job with its own id and
    // texts.
    MaintenanceAction* back = kits.get_switch_action();
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->get_id(), "systems.engine[1].set_wastegate_action[1]");
    EXPECT_EQ(text_of(*back), "Use Fixed W/G | Mount Fixed W/G | Autom. W/G in use");
    EXPECT_FLOAT_EQ(back->get_price(), 3000);

    DataContainer state;
    kits.save_state(state);
    EXPECT_EQ(state.get_int("system.engine[1].turbocontainer.index"), 1);
    MultipleSuperChargerController reloaded(sim, 1);
    reloaded.add_controller(fixed, "Fixed W/G", 200, 1);
    reloaded.add_controller(automatic, "Autom. W/G", 3000, 1.04f);
    // Loading comes after the kits are added, since a stored index is accepted only if a kit with
    // that index exists.
    reloaded.load_state(state);
    EXPECT_EQ(reloaded.get_selected_index(), 1u);
}

TEST_F(SuperchargersTest, AStoredKitOutOfRangeFallsBackToTheFirst)
{
    CountingController fixed;
    CountingController automatic;
    // With two kits, 2 is the first index past the end; 5 is further out and -1 lies below the
    // range.
    for (int stored : {5, 2, -1}) {
        MultipleSuperChargerController kits(sim, 0);
        kits.add_controller(fixed, "Fixed W/G", 200, 1);
        kits.add_controller(automatic, "Autom. W/G", 3000, 1.04f);
        DataContainer state;
        state.set_int("system.engine[0].turbocontainer.index", stored);
        // Emptied before loading, so that the message found afterwards belongs to this load.
        logger.clear();
        kits.load_state(state);
        EXPECT_EQ(kits.get_selected_index(), 0u) << stored;
        EXPECT_TRUE(logger.contains("system.engine[0].turbocontainer.index")) << stored;
        ASSERT_NE(kits.get_switch_action(), nullptr) << stored;
        kits.update(0.1f);
        EXPECT_FLOAT_EQ(kits.get_power_ratioprovider().get_ratioprovider_value(), 1) << "the engine keeps its power";
    }
    MultipleSuperChargerController untouched(sim, 0);
    untouched.add_controller(fixed, "Fixed W/G", 200, 1);
    untouched.add_controller(automatic, "Autom. W/G", 3000, 1.04f);
    untouched.get_switch_action()->execute();
    // An empty container has no index. Kit 1, chosen just above, must survive, so a missing key is
    // not treated like a bad one.
    untouched.load_state(DataContainer());
    EXPECT_EQ(untouched.get_selected_index(), 1u) << "no key: the kit stays";
}

TEST_F(SuperchargersTest, TachTimeCountsAtTheReferenceSpeed)
{
    Cylinders cylinders(0, sim, 2700, 1000, false);
    TachTimeRatioProvider tach(cylinders, 2400);
    set_rpm(1200);
    warm_up(cylinders);
    EXPECT_NEAR(tach.get_ratioprovider_value(), 0.5f, 1e-3);
    // A reference speed of 0 gives 0 instead of a division by zero.
    TachTimeRatioProvider none(cylinders, 0);
    EXPECT_FLOAT_EQ(none.get_ratioprovider_value(), 0);
}

TEST_F(SuperchargersTest, TurboPartsArePublished)
{
    rpm.rpm = 2700;
    TurboRpmProvider turbo(sim, rpm, mixture, egt, 27000);
    // Takes the turbocharger itself as its speed source, so the published outlet pressure follows
    // from the speed published beside it.
    SuperCharger compressor(sim, inlet, turbo, 0);
    MultipleSuperChargerController kits(sim, 0);
    FixedWastegate fixed(turbo, 1);
    kits.add_controller(fixed, "Fixed W/G", 200, 1);
    // The kits go first: their fixed wastegate opens the turbocharger, which would otherwise still
    // be at ratio 0 in its update and publish a speed of 0.
    kits.update(H);
    turbo.update(H);

    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    turbo.accept(publisher);
    compressor.accept(publisher);
    kits.accept(publisher);
    const std::string p = InternalDataPublisher::PREFIX;
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[0].turbo/rpm"](), turbo.get_rpm());
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[0].turbo/wastegate_ratio"](), 1);
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[0].turbo/housing_temp_f"](), turbo.get_turbo_housing_temp_f());
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[0].supercharger/outlet_inhg"](), compressor.get_outlet_press());
    EXPECT_EQ(host.ints[p + "system.engine[0].turbocontainer/index"](), 0);
    EXPECT_TRUE(host.writable.empty());
}
