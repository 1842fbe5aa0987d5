/*
 * Checks the wear, failure, maintenance job and saved state of the oil filter, the oil pump and
 * the nacelles cover, each on its own without an oil system around it. Wear is produced by setting
 * the hours left and then running the part with the host's engine flag on, or by setting the
 * status directly. Failures travel both ways through a host item: the pump reads it, and also
 * writes it when a failure of its own occurs. Job texts are read through a refresh, while prices
 * and availability are asked of the job directly.
 */
#include <cmath>
#include <string>

#include "../engine/EngineFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilPump.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class OilPartsTest : public EngineFixture
{
protected:
    void set_running(bool running, int engine = 0)
    {
        sim.set_value(DataId::flightmodel_engine_engn_running, engine, running ? 1 : 0);
    }
    // Runs the part for the given hours in one step (the hour counters only add up).
    void run_hours(System& system, double hours)
    {
        // The flag is on just for this one update, so later updates in a test add no hours unless
        // they go through here again.
        set_running(true);
        system.update(static_cast<float>(hours * 3600.0));
        set_running(false);
    }
    std::string status_text(System& system)
    {
        // The string belongs to the job and is renewed by the refresh; without it the text could
        // still describe an earlier state.
        refresh_texts(system);
        return system.get_overhaul_action()->get_status_string();
    }
};

} // namespace

TEST_F(OilPartsTest, FilterClogsOverTheLastFivePercentOfItsHours)
{
    struct Case {
        double past_h;
        float saturation;
        float pressure_ratio;
    };
    // Clogging is spread over 5 % of the 100 hours, counted from the moment no hours are left: 1.5
    // h past gives 1.5 / 5 = 0.3. The pressure loses half of the saturation, 1 - 0.15 = 0.85, but
    // a full filter passes nothing, so it drops to 0 instead of 0.5.
    for (const Case& c : {Case{0.0, 0.0f, 1.0f}, Case{1.5, 0.3f, 0.85f}, Case{2.5, 0.5f, 0.75f}, Case{5.0, 1.0f, 0.0f},
                          Case{9.0, 1.0f, 0.0f}}) {
        OilFilter filter(sim, 0);
        filter.set_maximum_tbo_h(100.0);
        filter.set_tbo_h(0.0);
        if (c.past_h > 0.0) {
            run_hours(filter, c.past_h);
        }
        EXPECT_NEAR(filter.get_saturation_ratio(), c.saturation, 1e-4) << c.past_h;
        EXPECT_NEAR(filter.get_pressure_ratio(), c.pressure_ratio, 1e-4) << c.past_h;
    }

    OilFilter unlimited(sim, 1);
    run_hours(unlimited, 500.0);
    EXPECT_FLOAT_EQ(unlimited.get_saturation_ratio(), 0.0f) << "no hours between changes: never clogs";
    EXPECT_FLOAT_EQ(unlimited.get_pressure_ratio(), 1.0f);
    // The id counts engines from 0, the displayed name from 1.
    EXPECT_STREQ(unlimited.id(), "system.engine[1].oil.filter");
    EXPECT_STREQ(unlimited.name(), "Oil Filter #2");
}

TEST_F(OilPartsTest, FilterJobTellsItsHoursAndWhenToChange)
{
    OilFilter filter(sim, 0);
    filter.set_maximum_tbo_h(100.0);
    filter.set_tbo_h(12.4);
    MaintenanceAction& job = *filter.get_overhaul_action();
    EXPECT_EQ(status_text(filter), "Clean, 12 hrs bef. change");
    EXPECT_STREQ(job.get_action_label(), "Change");
    EXPECT_FALSE(job.is_available());
    EXPECT_FLOAT_EQ(job.get_price(), 100.0f);

    // Available and urgent are separate stages: with 6 hours left the change is offered, and it
    // becomes urgent once the hours are used up.
    filter.set_tbo_h(6.0);
    EXPECT_TRUE(job.is_available()) << "fewer than 7 hours remain";
    EXPECT_FALSE(job.is_urgent());

    filter.set_tbo_h(0.0);
    run_hours(filter, 1.5);
    EXPECT_EQ(status_text(filter), "Clogging, +1:30 sugg. change");
    EXPECT_TRUE(job.is_urgent());

    // The hours add up to 1.5 + 2 = 3.5, shown as hours and minutes. The text already says
    // clogged, although 3.5 of 5 hours is a saturation of 0.7.
    run_hours(filter, 2.0);
    EXPECT_EQ(status_text(filter), "Clogged, +3:30 sugg. change");

    job.execute();
    EXPECT_FLOAT_EQ(filter.get_saturation_ratio(), 0.0f) << "a change restores its hours";
    EXPECT_DOUBLE_EQ(filter.get_tbo_h(), 100.0);
}

TEST_F(OilPartsTest, PumpFailsWithTheHostAndPassesItsOwnFailureToTheHost)
{
    struct Case {
        unsigned engine;
        DataId item;
    };
    // The host items end at index 7, so engines 8 and 12 share the last one instead of running
    // past it.
    for (const Case& c :
         {Case{0, DataId::operation_failures_rel_oilpmp0}, Case{1, DataId::operation_failures_rel_oilpmp1},
          Case{7, DataId::operation_failures_rel_oilpmp7}, Case{8, DataId::operation_failures_rel_oilpmp7},
          Case{12, DataId::operation_failures_rel_oilpmp7}}) {
        EXPECT_EQ(OilPump(sim, c.engine).get_oilpump_failure_id(), c.item) << c.engine;
    }

    OilPump pump(sim, 1);
    EXPECT_STREQ(pump.id(), "system.engine[1].oil.pump");
    EXPECT_STREQ(pump.name(), "Oil Pump #2");
    // The pump takes 6 in this item as failed and picks it up in its update, not when the value is
    // set.
    sim.set_value(DataId::operation_failures_rel_oilpmp1, 6);
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_failing());
    EXPECT_FLOAT_EQ(pump.get_status(), 0.0f);
    char text[IMessenger::BUFFER_SIZE];
    pump.get_message(text);
    EXPECT_STREQ(text, "Oil pump failing (Flight -> Edit Failures)");
    // The overhaul has to reset the host item as well, otherwise the next update would read the 6
    // again and fail the repaired pump.
    pump.overhaul();
    EXPECT_FALSE(pump.is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_oilpmp1), 0) << "the overhaul clears the host failure";

    // The opposite direction: a failure registered with the pump is copied to the host. The failed
    // state is latched, so it outlasts its cause.
    CoreTest::FixedFailure own("worn out");
    pump.add_failure(own);
    own.failing = true;
    pump.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_oilpmp1), 6) << "the host loses oil pressure too";
    own.failing = false;
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_failing()) << "until overhauled";
}

TEST_F(OilPartsTest, PumpJobFollowsItsWear)
{
    OilPump pump(sim, 0);
    MaintenanceAction& job = *pump.get_overhaul_action();
    struct Case {
        float status;
        const char* text;
        bool available;
        bool urgent;
    };
    // A worn pump can be overhauled well before it must be: 0.45 and 0.6 offer the job, and 0.2
    // also makes it urgent.
    for (const Case& c : {Case{0.2f, "Overhaul needed", true, true}, Case{0.45f, "Shows visible wearing", true, false},
                          Case{0.6f, "Shows some wearing", true, false}, Case{0.9f, "Ok", false, false}}) {
        pump.set_status(c.status);
        EXPECT_EQ(status_text(pump), c.text) << c.status;
        EXPECT_EQ(job.is_available(), c.available) << c.status;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.status;
    }
    EXPECT_STREQ(job.get_action_label(), "Overhaul");
    EXPECT_FLOAT_EQ(job.get_price(), 500.0f);
}

TEST_F(OilPartsTest, CoverIsFittedUntilRemovedOrTheEngineRuns)
{
    NacellesCover cover(sim, 0);
    EXPECT_STREQ(cover.id(), "system.engine[0].nacelles");
    EXPECT_STREQ(cover.name(), "Engine 0 nacelles");
    EXPECT_TRUE(cover.is_nacelles_cover_visible());
    EXPECT_FALSE(cover.is_running());
    cover.update(0.1f);
    EXPECT_TRUE(cover.is_nacelles_cover_visible());

    // Replay hides the cover without removing it. No update runs between the two switches, so the
    // getter itself looks at the replay state.
    set_replay(true);
    EXPECT_FALSE(cover.is_nacelles_cover_visible());
    set_replay(false);
    EXPECT_TRUE(cover.is_nacelles_cover_visible());

    sim.set_paused(true);
    // A running engine removes the cover in the update, and this is a lasting change unlike the
    // one for replay: stopping the engine again does not undo it.
    set_running(true);
    cover.update(0.1f);
    EXPECT_FALSE(cover.is_nacelles_cover_visible()) << "also while paused";
    sim.set_paused(false);
    set_running(false);
    cover.update(0.1f);
    EXPECT_FALSE(cover.is_nacelles_cover_visible()) << "it does not come back";

    cover.set_nacelles_cover_visible(true);
    EXPECT_TRUE(cover.is_nacelles_cover_visible());
}

TEST_F(OilPartsTest, CoverStateReadsTheOlderKeyAndWritesTheNewOne)
{
    DataContainer old;
    old.set_bool("system.engine[1].animations.showcover", false);
    NacellesCover cover(sim, 1);
    cover.load_state(old);
    EXPECT_FALSE(cover.is_nacelles_cover_visible());
    DataContainer saved;
    cover.save_state(saved);
    EXPECT_TRUE(saved.has_key("system.engine[1].nacelles.showcover"));
    EXPECT_FALSE(saved.get_bool("system.engine[1].nacelles.showcover"));

    // The container now holds both keys with opposite values, so the result shows which one is
    // read first.
    saved.set_bool("system.engine[1].animations.showcover", true);
    NacellesCover reloaded(sim, 1);
    reloaded.load_state(saved);
    EXPECT_FALSE(reloaded.is_nacelles_cover_visible()) << "the new key wins";

    NacellesCover untouched(sim, 1);
    untouched.set_nacelles_cover_visible(false);
    untouched.load_state(DataContainer());
    EXPECT_FALSE(untouched.is_nacelles_cover_visible()) << "with neither key the cover keeps its value";
}
