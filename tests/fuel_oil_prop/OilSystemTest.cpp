/*
 * Runs an oil system together with its filter, pump and the parts that feed it, and checks
 * temperature, pressure, quantity, grade, saved state and what is written to the host. A fresh or
 * newly loaded system spends two updates only counting, so most scenarios pass through `warm_up`
 * before they measure. From the third update on, the strongest temperature updater moves the oil,
 * the quality and quantity reducers act while the engine runs, and a lagged pressure goes to the
 * host. The pressure shown to users is derived from that host value when asked for, weighed by
 * viscosity, quantity and filter. Outside air, rpm, the running flag and the wall clock are set by
 * hand between steps.
 */
#include <cmath>
#include <limits>
#include <string>

#include "../engine/EngineFixture.h"
#include "../manager/ManagerFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "core/DataContainer.h"
#include "core/IMessageQueue.h"
#include "core/system/MaintenanceAction.h"
#include "engine/Cylinders.h"
#include "engine/IPropellerDataProvider.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// Gives a chosen change to the oil, whether as temperature, quality or quantity. It ignores the
// elapsed time, so `diff` counts once per acting update however long the frame is, and a test may
// alter it between updates.
struct FixedDiff : IValueUpdater {
    explicit FixedDiff(double diff)
        : diff(diff)
    {
    }
    double get_value_diff(float) const override { return diff; }
    double diff;
};

// Supplies the pitch ratio that scales the oil pressure; the commanded speed is a plain 0.
struct FixedPitch : IPropellerDataProvider {
    float pitch = 1;
    float get_propellercommanded_speed_tacrad() const override { return 0; }
    float get_current_pitch_ratio() const override { return pitch; }
};

// Keeps addresses only, so the entries are valid no longer than the parts that registered them.
struct Queue : IMessageQueue {
    void add_messenger(const IMessenger& messenger) override { messengers.push_back(&messenger); }
    std::vector<const IMessenger*> messengers;
};

class OilSystemTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    // The host holds deg C while these tests think in deg F: 59 becomes (59 - 32) / 1.8 = 15.
    void set_oat_f(float f) { sim.set_value(DataId::weather_temperature_ambient_c, (f - 32.0) / 1.8); }
    void set_running(bool running) { sim.set_value(DataId::flightmodel_engine_engn_running, 0, running ? 1 : 0); }
    // Past the updates that only count after construction or a load.
    static void warm_up(OilSystem& oil)
    {
        // Two updates are only counted and the third one acts, so an updater has been applied
        // exactly once afterwards: oil at 59 with a diff of 100 leaves here at 159.
        for (int i = 0; i < 3; ++i) {
            oil.update(1.0f / 30.0f);
        }
    }
    static void run(OilSystem& oil, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            oil.update(1.0f / 30.0f);
        }
    }
    std::string status_text(OilSystem& oil)
    {
        refresh_texts(oil);
        return oil.get_overhaul_action()->get_status_string();
    }
};

} // namespace

TEST_F(OilSystemTest, WaitsTwoUpdatesAfterALoadAndStartsHotWhenFlying)
{
    OilSystem oil(0, sim, 20, 80);
    FixedDiff warming(5.0);
    oil.add_runtime_temperature_updater(warming);
    // Loading restarts the count of idle updates, even from an empty container.
    oil.load_state(DataContainer());
    set_rpm(2700);
    // A height of 11 makes this a start in the air, although the fixture has set the host's ground
    // flag.
    sim.set_value(DataId::flightmodel_position_y_agl, 11.0);
    const float temp = oil.get_temp_f();
    oil.update(0.1f);
    oil.update(0.1f);
    EXPECT_FLOAT_EQ(oil.get_temp_f(), temp);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0), 0.0f);
    // The third update sets the hot start value and leaves the updater out: 170, not 175. On the
    // ground there is no such value to set, so there the same update already adds the 5.
    oil.update(0.1f);
    EXPECT_FLOAT_EQ(oil.get_temp_f(), 170.0f) << "a start in the air";
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_engine_engn_oil_temp_c, 0), 170.0f) << "written in deg F";
    oil.update(0.1f);
    EXPECT_FLOAT_EQ(oil.get_temp_f(), 175.0f) << "then the updaters act";

    OilSystem ground(1, sim, 20, 80);
    ground.add_runtime_temperature_updater(warming);
    sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
    const float cold = ground.get_temp_f();
    warm_up(ground);
    EXPECT_FLOAT_EQ(ground.get_temp_f(), cold + 5.0f) << "on the ground the third update already warms";
}

// A host before 11 has its engines' oil temperature read-only: the oil keeps its own, unwritten.
TEST_F(OilSystemTest, AHostBefore11GetsNoOilTemperatureWritten)
{
    sim.set_sim_version(10410);
    OilSystem oil(0, sim, 20, 80);
    FixedDiff warming(5.0);
    oil.add_runtime_temperature_updater(warming);
    oil.load_state(DataContainer());
    set_rpm(2700);
    run(oil, 10);
    EXPECT_GT(oil.get_temp_f(), 20.0f);
    // Writes are counted because comparing the value would miss a write that happened to leave it
    // unchanged.
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_oil_temp_c), 0);
}
TEST_F(OilSystemTest, OnlyTheStrongestTemperatureUpdaterActs)
{
    struct Case {
        double a;
        double b;
        float change;
    };
    // The larger signed value wins, not the larger size or the sum: -0.2 beats -0.7. A 0 counts as
    // no opinion, so -0.3 gets through beside it, where a plain maximum would give 0.
    for (const Case& c :
         {Case{0.5, -0.2, 0.5f}, Case{-0.2, -0.7, -0.2f}, Case{0.0, 0.0, 0.0f}, Case{0.0, -0.3, -0.3f}}) {
        OilSystem oil(0, sim, 20, 80);
        FixedDiff first(c.a);
        FixedDiff second(c.b);
        oil.add_runtime_temperature_updater(first);
        oil.add_runtime_temperature_updater(second);
        // These two updates are the idle ones, so the difference measured below comes from a
        // single acting update.
        oil.update(0.1f);
        oil.update(0.1f);
        const float before = oil.get_temp_f();
        oil.update(0.1f);
        EXPECT_NEAR(oil.get_temp_f() - before, c.change, 1e-4) << c.a << " " << c.b;
    }
}

// The target at 2700 rpm is the minimum plus 0.6 of the span, scaled by the pitch: 20 + 0.6 * 60 =
// 56 without a governor, the same as at pitch 1. A pitch of 0.5 gives 20 + 18 = 38.
TEST_F(OilSystemTest, PressureFollowsRpmAndPitchWithItsLag)
{
    OilSystem oil(0, sim, 20, 80);
    warm_up(oil);
    set_rpm(2700);
    // The written pressure only creeps towards its target, so it gets 1000 frames, about 33 s, to
    // settle before it is compared.
    run(oil, 1000);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0), 80 - 0.4 * 60, 0.01);

    FixedPitch governor;
    governor.pitch = 0.5f;
    oil.set_prop_governor(governor);
    run(oil, 1000);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0), 20 + 0.5 * 0.6 * 60, 0.01);

    // At 0 rpm the target is 0, not the minimum of 20. One second would close far more of the gap
    // if the step were not capped: 38 goes to about 36.7 only.
    set_rpm(0);
    const double before = sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0);
    oil.update(1.0f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0), before * (1.0 - 1.0 / 30.0), 1e-4)
        << "a long frame moves 1/30 of the gap at most";
}

TEST_F(OilSystemTest, ShownPressureWeighsViscosityQuantityAndFilter)
{
    OilSystem oil(0, sim, 20, 80);
    oil.set_max_quantity_usg(8);
    oil.set_min_quantity_usg(4);
    warm_up(oil);
    set_rpm(2700);
    run(oil, 1000);
    const float lagged = static_cast<float>(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0));
    // The viscosity factor never goes below 1. At 1000 cSt it would be 0.769 * sqrt(3), about
    // 1.33.
    const float factor = std::max(1.0f, 0.769f * std::sqrt(std::log10(oil.get_viscosity_cst())));
    EXPECT_NEAR(oil.get_press_psi(), lagged * factor, 1e-3);

    // The ratio runs from the minimum to the maximum, so a negative one lies below the minimum: 4
    // - 0.25 * 4 = 3 USG.
    oil.set_quantity_ratio(-0.25f);
    EXPECT_NEAR(oil.get_quantity_usg(), 3.0, 1e-6);
    EXPECT_NEAR(oil.get_press_psi(), 0.0f, 1e-6) << "nothing at three quarters of the minimum";
    // This is 3.5 USG, halfway between the 3 where the pressure ends and the minimum of 4, hence
    // the square root of 0.5.
    oil.set_quantity_ratio(-0.125f);
    EXPECT_NEAR(oil.get_press_psi(), lagged * factor * std::sqrt(0.5f), 1e-3);
    // Back to full, so that the quantity no longer weighs in and the filter's effect can be seen
    // alone.
    oil.refill();

    oil.get_filter().set_maximum_tbo_h(100);
    oil.get_filter().set_tbo_h(0);
    // The setting governs the effect, not the clogging. The filter collects its 2.5 hours, a
    // saturation of 0.5, with damages off, and the 0.75 shows as soon as they are on, without
    // another update of the oil.
    set_damages(false);
    set_running(true);
    oil.get_filter().update(2.5f * 3600.0f);
    set_running(false);
    EXPECT_NEAR(oil.get_press_psi(), lagged * factor, 1e-3) << "the filter counts only with damages on";
    set_damages(true);
    EXPECT_NEAR(oil.get_press_psi(), lagged * factor * 0.75f, 1e-3);
}

TEST_F(OilSystemTest, ShownPressureTakesTheViscosityOfTheOilAsItWarms)
{
    OilSystem oil(0, sim, 20, 80);
    // The updater starts at 0, so the pressure settles at a steady temperature before the heating
    // begins.
    FixedDiff heating(0.0);
    oil.add_runtime_temperature_updater(heating);
    warm_up(oil);
    set_rpm(2700);
    run(oil, 1000);
    // The host value is read on each call, since it may change with the update that comes before
    // the comparison.
    const auto expected = [this, &oil] {
        const float lagged = static_cast<float>(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0));
        return lagged * std::max(1.0f, 0.769f * std::sqrt(std::log10(oil.get_viscosity_cst())));
    };
    heating.diff = 20.0;
    float last = oil.get_press_psi();
    for (int i = 0; i < 4; ++i) {
        oil.update(1.0f / 30.0f);
        // Pressure and viscosity must belong to the same frame. A factor left over from the frame
        // before would be too large, as each update warms the oil by 20 deg F.
        EXPECT_FLOAT_EQ(oil.get_press_psi(), expected()) << "frame " << i;
        EXPECT_FLOAT_EQ(oil.get_press_psi(), expected()) << "asked again, frame " << i;
        EXPECT_LT(oil.get_press_psi(), last) << "warmer oil is thinner, frame " << i;
        last = oil.get_press_psi();
    }
}

// Below 1 cSt the logarithm is negative and its square root is not a number, so the factor has to
// fall back to 1 and leave the lagged pressure as it is.
TEST_F(OilSystemTest, ThinOilKeepsTheViscosityFactorAtOne)
{
    OilSystem oil(0, sim, 20, 80);
    oil.set_allowed_grades_number(1);
    // The grade has to be on the allowed list before it is set, otherwise the oil keeps its old
    // one.
    oil.set_allowed_grade(0, SAE_5);
    oil.set_grade(SAE_5);
    ASSERT_EQ(oil.get_grade(), SAE_5);
    FixedDiff heating(400.0);
    oil.add_runtime_temperature_updater(heating);
    warm_up(oil);
    set_rpm(2700);
    // The 400 deg F has been added once by now. Stopping it here holds the oil hot while the
    // pressure settles, instead of adding 400 in each of the 1000 frames.
    heating.diff = 0.0;
    run(oil, 1000);
    ASSERT_LT(oil.get_viscosity_cst(), 1.0f) << "very hot thin oil";
    const float lagged = static_cast<float>(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0));
    EXPECT_TRUE(std::isfinite(oil.get_press_psi()));
    EXPECT_FLOAT_EQ(oil.get_press_psi(), lagged);
}

// An engine saved running stopped by that session's end at the latest: its oil cools the same.
TEST_F(OilSystemTest, ParkedOilCoolsOverTheWallClockGapWhenLoaded)
{
    struct Case {
        double gap_s;
        float temp_f;
    };
    // Cooling is linear over six hours: after three of them half of the 170 deg F above the
    // outside air is gone, 200 - 85 = 115. A longer gap stops at the outside air of 30 and does
    // not go below it.
    for (const Case& c : {Case{10800.0, 115.0f}, Case{21600.0, 30.0f}, Case{86400.0, 30.0f}}) {
        set_oat_f(30.0f);
        OilSystem oil(0, sim, 20, 80);
        // A temperature updater for the parked time that gives 0 must not stop the cooling.
        FixedDiff idle_preheater(0.0);
        oil.add_state_temperature_updater(idle_preheater);
        FixedDiff heating(170.0);
        oil.add_runtime_temperature_updater(heating);
        warm_up(oil);
        ASSERT_NEAR(oil.get_temp_f(), 200.0f, 1e-3);
        DataContainer state;
        oil.save_state(state);
        EXPECT_FALSE(state.get_bool("system.engine[0].oil.running"));

        // The gap is measured between saving and loading, so the clock moves in between. It keeps
        // adding up over the cases, but each case saves a new state first.
        clock += c.gap_s;
        // The same state is loaded with either flag, and both must end at the same temperature.
        for (bool running : {false, true}) {
            state.set_bool("system.engine[0].oil.running", running);
            OilSystem loaded(0, sim, 20, 80);
            loaded.add_state_temperature_updater(idle_preheater);
            loaded.load_state(state);
            EXPECT_NEAR(loaded.get_temp_f(), c.temp_f, 1e-3) << c.gap_s << (running ? " s, saved running" : " s");
        }
    }
}

TEST_F(OilSystemTest, StateKeepsOilAndRefusesWhatIsNotFinite)
{
    OilSystem oil(0, sim, 20, 80);
    oil.set_max_quantity_usg(8);
    oil.set_allowed_grades_number(2);
    oil.set_allowed_grade(0, SAE_30);
    oil.set_allowed_grade(1, SAE_20W50);
    oil.set_grade_index(1);
    oil.set_quantity_ratio(0.5f);
    oil.set_quality(0.6f);
    DataContainer state;
    oil.save_state(state);
    std::string grade;
    state.get_string("system.engine[0].oil.grade", grade);
    // The grade is stored by name, not by its index in the allowed list.
    EXPECT_EQ(grade, "SAE 20W50");

    OilSystem loaded(0, sim, 20, 80);
    // Maximum and allowed grades are part of the set-up and come before the load, so that the
    // stored quantity and grade are taken in against them.
    loaded.set_max_quantity_usg(8);
    loaded.set_allowed_grades_number(2);
    loaded.set_allowed_grade(0, SAE_30);
    loaded.set_allowed_grade(1, SAE_20W50);
    loaded.load_state(state);
    EXPECT_EQ(loaded.get_grade(), SAE_20W50);
    EXPECT_EQ(loaded.get_grade_index(), 1u);
    EXPECT_NEAR(loaded.get_quantity_usg(), 4.0, 1e-6);
    EXPECT_FLOAT_EQ(loaded.get_quality(), 0.6f);

    // Keys with unusable values are planted in a state that was good. The temperature stays as
    // constructed, the quantity is that of a system without a set maximum, and the refused key is
    // named in the log.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    state.set_float("system.engine[0].oil.temp", nan);
    state.set_double("system.engine[0].oil.quantityusg", std::numeric_limits<double>::infinity());
    state.set_string("system.engine[0].oil.grade", "SAE 1000");
    OilSystem damaged(0, sim, 20, 80);
    damaged.set_allowed_grades_number(1);
    damaged.set_allowed_grade(0, SAE_40);
    const float temp = damaged.get_temp_f();
    damaged.load_state(state);
    EXPECT_FLOAT_EQ(damaged.get_temp_f(), temp);
    EXPECT_DOUBLE_EQ(damaged.get_quantity_usg(), 1.0);
    EXPECT_EQ(damaged.get_grade(), SAE_30) << "an unknown name reads as SAE 30, which this engine does not allow";
    EXPECT_TRUE(logger.contains("system.engine[0].oil.temp"));
}

TEST_F(OilSystemTest, GradeChangesOnlyOnTheGroundWithEnginesStopped)
{
    OilSystem oil(0, sim, 20, 80);
    oil.set_allowed_grades_number(2);
    oil.set_allowed_grade(0, SAE_30);
    oil.set_allowed_grade(1, SAE_50);
    oil.set_grade(SAE_90);
    EXPECT_EQ(oil.get_grade(), SAE_30) << "not allowed";
    // An index beyond the two allowed grades is ignored like a grade that is not on the list.
    oil.set_grade_index(7);
    EXPECT_EQ(oil.get_grade(), SAE_30);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    set_running(true);
    oil.set_grade(SAE_50);
    EXPECT_EQ(oil.get_grade(), SAE_30) << "engine running";

    set_running(false);
    // Poor oil makes the outcome of the job visible: a skipped change must leave 0.2, a completed
    // one brings 1.
    oil.set_quality(0.2f);
    // The change jobs are in the order of the allowed grades, so entry 1 is the one for SAE 50.
    MaintenanceAction& change = *oil.get_oil_change_actions().at(1);
    clock += 1;
    change.update(0);
    EXPECT_STREQ(change.get_action_label(), "Use");
    // The heading stands on the first job of the group; this second one leaves it empty.
    EXPECT_STREQ(change.get_item_label(), "");
    EXPECT_STREQ(oil.get_oil_change_actions().at(0)->get_item_label(), "Available Oil Types");
    EXPECT_STREQ(change.get_id(), "system.engine[0].oil.set_grade_action[1]");
    EXPECT_EQ(change.get_group_id(), 10u);
    EXPECT_EQ(change.get_required_minutes(), 60u);
    EXPECT_FLOAT_EQ(change.get_price(), 60.0f) << "1 USG: 59.94, charged in whole units";
    set_running(true);
    // The condition is checked again at execution, and the result tells whether the oil was really
    // changed.
    EXPECT_FALSE(change.execute()) << "skipped with an engine running";
    EXPECT_EQ(oil.get_grade(), SAE_30);
    EXPECT_FLOAT_EQ(oil.get_quality(), 0.2f);
    set_running(false);
    EXPECT_TRUE(change.execute());
    EXPECT_EQ(oil.get_grade(), SAE_50);
    EXPECT_FLOAT_EQ(oil.get_quality(), 1.0f) << "fresh oil";
}

TEST_F(OilSystemTest, RefillJobAndColourNames)
{
    OilSystem oil(2, sim, 20, 80);
    EXPECT_STREQ(oil.id(), "system.engine[2].oil");
    EXPECT_STREQ(oil.name(), "Engine 3 Oil System");
    oil.set_max_quantity_usg(2);
    oil.set_min_quantity_usg(1);
    MaintenanceAction& refill = *oil.get_overhaul_action();
    refresh_texts(oil);
    EXPECT_STREQ(refill.get_item_label(), "Oil Fluid Quantity");
    EXPECT_STREQ(refill.get_action_label(), "Refill");
    EXPECT_FALSE(refill.is_available());
    // A ratio of 0.74 already offers the refill. It becomes urgent at 0, which is the minimum
    // quantity and not an empty tank.
    oil.set_quantity_ratio(0.74f);
    EXPECT_TRUE(refill.is_available());
    EXPECT_FALSE(refill.is_urgent());
    oil.set_quantity_ratio(0.0f);
    EXPECT_TRUE(refill.is_urgent());
    // Quantities are shown in quarters of a gallon: 1 USG is 4/4 and the maximum of 2 is 8/4.
    EXPECT_EQ(status_text(oil), "4/4 USG (4/4 - 8/4)");
    EXPECT_FLOAT_EQ(refill.get_price(), 56.0f) << "1 USG missing: 55.94";
    EXPECT_EQ(refill.get_group_id(), 12u);
    oil.set_quality(0.3f);
    refill.execute();
    EXPECT_DOUBLE_EQ(oil.get_quantity_usg(), 2.0);
    EXPECT_FLOAT_EQ(oil.get_quality(), 0.3f) << "a refill tops up only";

    // Minimum and maximum coincide here, so the ratio has no span to divide by. It must read as
    // full, or the refill would be offered for oil that is not missing.
    OilSystem same(0, sim, 20, 80);
    same.set_min_quantity_usg(1);
    EXPECT_FLOAT_EQ(same.get_quantity_ratio(), 1.0f);
    EXPECT_FALSE(same.get_overhaul_action()->is_available());

    struct Case {
        float quality;
        const char* name;
    };
    // The limits belong to the darker band: 0.75 is already brown, and 0.25 already very
    // contaminated.
    for (const Case& c :
         {Case{1.0f, "clean"}, Case{0.76f, "clean"}, Case{0.75f, "brown"}, Case{0.5f, "contaminated"},
          Case{0.26f, "contaminated"}, Case{0.25f, "very contaminated"}, Case{0.0f, "very contaminated"}}) {
        oil.set_quality(c.quality);
        EXPECT_STREQ(oil.get_oil_color_name(), c.name) << c.quality;
    }
    oil.set_quality(0.5f);
    warm_up(oil);
    EXPECT_FLOAT_EQ(oil.get_oil_color().get_red(), 107.5f);
    EXPECT_FLOAT_EQ(oil.get_oil_color().get_green(), 87.0f);
}

TEST_F(OilSystemTest, ReducersActWhileRunningAndHoursPassToTheFilter)
{
    OilSystem oil(0, sim, 20, 80);
    oil.set_max_quantity_usg(8);
    FixedDiff ageing(-0.1);
    FixedDiff burning(-0.01);
    oil.add_oil_quality_reducer(ageing);
    oil.add_oil_quantity_reducer(burning);
    // Three updates follow, but the reducers act in the last one only: the quality loses 0.1 once.
    // The quantity loses a fraction of the maximum, 0.01 * 8 = 0.08 USG.
    set_running(true);
    oil.update(0.1f);
    oil.update(0.1f);
    EXPECT_FALSE(oil.is_running()) << "not during the first updates";
    oil.update(0.1f);
    EXPECT_TRUE(oil.is_running());
    EXPECT_FLOAT_EQ(oil.get_quality(), 0.9f);
    EXPECT_NEAR(oil.get_quantity_usg(), 8.0 - 0.08, 1e-6);
    // Changes far larger than what is left show that both amounts stop at 0.
    ageing.diff = -5.0;
    burning.diff = -5.0;
    oil.update(0.1f);
    EXPECT_FLOAT_EQ(oil.get_quality(), 0.0f);
    EXPECT_DOUBLE_EQ(oil.get_quantity_usg(), 0.0);

    // The remaining hours are handed down to the filter only if it has an interval of its own.
    // With 20 hours between changes, the 30 hours leave 30 - 20 = 10 until the next one.
    oil.set_maximum_tbo_h(50);
    oil.set_tbo_h(30);
    EXPECT_DOUBLE_EQ(oil.get_filter().get_tbo_h(), 0.0) << "a filter without hours keeps its own";
    oil.get_filter().set_maximum_tbo_h(20);
    oil.set_tbo_h(30);
    EXPECT_DOUBLE_EQ(oil.get_filter().get_tbo_h(), 10.0);
    oil.set_status(0.4f);
    EXPECT_FLOAT_EQ(oil.get_filter().get_status(), 0.4f);

    Queue queue;
    oil.register_messenger(queue);
    ASSERT_EQ(queue.messengers.size(), 2u);
    // The pump registers itself as a messenger beside the oil system, so its failures are reported
    // too.
    EXPECT_EQ(queue.messengers[1], &oil.get_pump());
}

TEST_F(OilSystemTest, ChtBasedTargetFollowsTheHeadsAndCoincidingBreakpointsGiveTheLowOilTemperature)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    OilSystem oil(0, sim, 20, 80);
    ChtBasedOilTemp heat(sim, cylinders, oil);
    heat.set_cht_temp_f(59.0f + 100.0f, 400.0f);
    heat.set_oil_temp_f(100.0f, 200.0f);
    // Heads at the 59 deg F outside air: the oil target sits at the air, times 0.9 when stopped.
    EXPECT_NEAR(heat.get_target_temp_f(), 59.0f * 0.9f, 1e-3);
    EXPECT_NEAR(heat.get_value_diff(0.1f), 0.0, 1e-6) << "never below the outside air";

    // With equal breakpoints there is no slope between them to interpolate on, and the lower oil
    // temperature is used instead of a division by zero.
    heat.set_cht_temp_f(59.0f, 59.0f);
    EXPECT_FLOAT_EQ(heat.get_target_temp_f(), 100.0f * 0.9f) << "equal breakpoints";
    // The stretch from the outside air up to the low breakpoint has no width either, and the same
    // value has to result.
    set_oat_f(70.0f);
    heat.set_cht_temp_f(70.0f, 400.0f);
    EXPECT_FLOAT_EQ(heat.get_target_temp_f(), 100.0f * 0.9f) << "low breakpoint at the outside air";
    EXPECT_TRUE(std::isfinite(heat.get_value_diff(0.1f)));

    set_oat_f(59.0f);
    // The heads are still at 59, now between the breakpoints: 100 + 100 * 59 / 400 = 114.75, and
    // times 0.9 about 103.3. In 0.1 s the oil at 59 gains 0.05 of the gap, about 2.2.
    heat.set_cht_temp_f(0.0f, 400.0f);
    heat.set_t_constant(0.5);
    const double target = 100.0 + 100.0 * 59.0 / 400.0;
    EXPECT_NEAR(heat.get_target_temp_f(), target * 0.9, 1e-3);
    EXPECT_NEAR(heat.get_value_diff(0.1f), 0.5 * 0.1 * (target * 0.9 - oil.get_temp_f()), 1e-3);
    // A step of 0.5 * 100 would be fifty times the gap, so it is limited to the gap itself.
    EXPECT_NEAR(heat.get_value_diff(100.0f), target * 0.9 - oil.get_temp_f(), 1e-3) << "no overshoot";

    CylindersStatusQuantityReducer worn(cylinders, 3600.0f);
    EXPECT_DOUBLE_EQ(worn.get_value_diff(1.0f), 0.0) << "full compression burns no oil";
    // A time of 0 must give no consumption rather than a value that is not finite.
    CylindersStatusQuantityReducer unset(cylinders, 0.0f);
    EXPECT_DOUBLE_EQ(unset.get_value_diff(1.0f), 0.0);
}

TEST_F(OilSystemTest, HighPressureFailsThePumpAfterItsLimit)
{
    OilSystem oil(0, sim, 20, 80);
    OilSystemHighPressFailure failure(&oil, sim, 50.0f, 10.0f);
    // As a failure of the pump it is updated along with the oil, so no separate call is needed
    // once damages are on.
    oil.get_pump().add_failure(failure);
    EXPECT_STREQ(failure.get_description(), "Engine 1 Oil System high press failure.");
    warm_up(oil);
    set_rpm(2700);
    run(oil, 1000);
    ASSERT_GT(oil.get_press_psi(), 50.0f);
    set_damages(false);
    failure.update(11.0f);
    EXPECT_FALSE(failure.is_failing()) << "damages off";
    set_damages(true);
    // A step of 0.1 s cannot reach the 10 s limit alone: the time gathered before it counts, and
    // damages only decide whether it leads to a failure.
    oil.update(0.1f);
    EXPECT_TRUE(failure.is_failing());
    oil.update(0.1f);
    EXPECT_TRUE(oil.get_pump().is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_oilpmp0), 6);
    // The failed pump lets the pressure sink to 0, which in turn clears the time over the limit.
    // The failure stays latched in the pump until the repair below.
    run(oil, 1000);
    failure.update(0.1f);
    EXPECT_FLOAT_EQ(failure.get_seconds_over(), 0.0f) << "the pressure has fallen";
    EXPECT_NEAR(oil.get_press_psi(), 0.0f, 1e-3);

    SystemsRepairVisitor repair;
    oil.set_quality(0.1f);
    // The visitor reaches the pump through the oil system. It has to clear the host item too, and
    // it renews the oil.
    oil.accept(repair);
    EXPECT_FALSE(oil.get_pump().is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_oilpmp0), 0);
    EXPECT_FLOAT_EQ(oil.get_quality(), 1.0f);
}

TEST_F(OilSystemTest, NothingNotFiniteReachesTheHost)
{
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            1e30f,
                            -1e30f,
                            0.0f};
    // 1e30 is finite but far out of range, so a check for NaN and infinity alone would not stop it
    // from overflowing later.
    for (float value : values) {
        sim.set_value(DataId::weather_temperature_ambient_c, value);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, value);
        sim.set_value(DataId::flightmodel_position_y_agl, value);
        // Built after the host values are set, so the constructor meets them as well as the
        // updates.
        OilSystem oil(0, sim, 20, 80);
        FixedDiff wild(value);
        oil.add_runtime_temperature_updater(wild);
        run(oil, 10);
        EXPECT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_engn_oil_temp_c, 0))) << value;
        EXPECT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_engn_oil_press_psi, 0))) << value;
        EXPECT_TRUE(std::isfinite(oil.get_press_psi())) << value;
        // The saved temperature is checked too, since a bad number there would outlive the
        // session.
        DataContainer state;
        oil.save_state(state);
        EXPECT_TRUE(std::isfinite(state.get_float("system.engine[0].oil.temp"))) << value;
    }
}

TEST_F(OilSystemTest, OilAndCoverArePublishedAndVisited)
{
    OilSystem oil(1, sim, 20, 80);
    NacellesCover cover(sim, 1);
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    oil.accept(publisher);
    cover.accept(publisher);
    const std::string p = InternalDataPublisher::PREFIX;
    for (const char* name : {"system.engine[1].oil/temp_f", "system.engine[1].oil/press_psi",
                             "system.engine[1].oil/quantity_usg", "system.engine[1].oil/quality"}) {
        // The oil values are offered for reading only, whereas the cover's switch further down can
        // also be written from outside.
        EXPECT_EQ(host.floats.count(p + name), 1u) << name;
        EXPECT_EQ(host.writable.count(p + name), 0u) << name;
    }
    EXPECT_FLOAT_EQ(host.floats[p + "system.engine[1].oil/temp_f"](), 59.0f);
    EXPECT_EQ(host.writable.count(p + "system.engine[1].nacelles/showcover"), 1u);
    EXPECT_EQ(host.ints[p + "system.engine[1].nacelles/showcover"](), 1);

    // All three parts get their own interval, so that the wear has hours to reduce in each of
    // them.
    oil.set_maximum_tbo_h(50);
    oil.get_filter().set_maximum_tbo_h(20);
    oil.get_pump().set_maximum_tbo_h(1000);
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    // One visit to the oil system must wear the filter and the pump with it, at the same status.
    oil.accept(wear);
    EXPECT_FLOAT_EQ(oil.get_status(), wear.get_worn_status());
    EXPECT_FLOAT_EQ(oil.get_filter().get_status(), wear.get_worn_status());
    EXPECT_FLOAT_EQ(oil.get_pump().get_status(), wear.get_worn_status());
    EXPECT_LT(oil.get_pump().get_tbo_h(), 1000.0);
}

TEST_F(OilSystemTest, CylinderOverhaulResetsTheOilTemperature)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    OilSystem oil(0, sim, 20, 80);
    // The link is what lets the overhaul reach the oil: the 100 deg F gained are dropped and it is
    // back at the outside air of 59.
    cylinders.set_oil_system(oil);
    FixedDiff heating(100.0);
    oil.add_runtime_temperature_updater(heating);
    warm_up(oil);
    ASSERT_NEAR(oil.get_temp_f(), 159.0f, 1e-3);
    cylinders.overhaul();
    EXPECT_FLOAT_EQ(oil.get_temp_f(), 59.0f);
}
