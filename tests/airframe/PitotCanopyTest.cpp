/*
 * Exercises the pitot system and the canopy: covers, heating, opening and closing, messages,
 * sounds and saved state. Simulator values and commands go in, updates advance the parts, and the
 * tests read back ratios, failures, sounds or the text of a saved container. The canopy keeps one
 * total ratio whose first share turns the handle and whose rest opens the canopy, so many expected
 * values follow from that split. Loading rejects values that are not numbers or lie outside 0 to
 * 1.
 */
#include <cmath>
#include <string>

#include "AirframeFixture.h"
#include "airframe/Canopy.h"
#include "airframe/PitotCoverTip.h"
#include "airframe/PitotSystem.h"
#include "core/DataContainer.h"
#include "core/IMessenger.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

class PitotTest : public AirframeFixture
{
protected:
    PitotTest() { battery.set_ratio(1); }

    RatioProvider battery;
    // Declared after the battery it is built with, since members are constructed in this order.
    PitotSystem pitot{sim, battery};
};

class CanopyTest : public AirframeFixture
{
protected:
    CanopyTest()
    {
        // The first tenth of the travel belongs to the handle. A total of 0.19 is therefore a
        // fully turned handle and a canopy opened by (0.19 - 0.1) / 0.9 = 0.1.
        canopy.set_handle_limit(0.1f);
        canopy.set_handle_position(0.3f, 0.9f, -1);
        canopy.set_canopy_back_position(0, 1, 0.5f);
        canopy.set_position(0.4f, 1, 0);
    }
    // Advances the simulator clock along with the updates, for behaviour that depends on elapsed
    // time and not just on dt.
    void run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i) {
            canopy.update(dt);
            sim.advance_time(dt);
        }
    }

    Canopy canopy{sim};
};

} // namespace

TEST_F(PitotTest, CoverFailsThePitotUnlessUnsupported)
{
    // The cover is on from the start, so the first update already fails the pitot.
    EXPECT_TRUE(pitot.is_cover_up());
    pitot.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_pitot), 6);
    pitot.toggle_cover();
    pitot.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_pitot), 0);
    pitot.set_cover(true);
    // Unsupported covers have no effect even when set: the failure is not raised. Support is
    // switched on again below so that the last check is about replay alone.
    pitot.set_supports_cover(false);
    pitot.update(0.1f);
    EXPECT_FALSE(pitot.is_cover_up());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_pitot), 0);
    pitot.set_supports_cover(true);
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    EXPECT_FALSE(pitot.is_cover_up());
}

TEST_F(PitotTest, HeatWarmsTowardOneAndCools)
{
    sim.set_value(DataId::cockpit2_ice_ice_pitot_heat_on_pilot, 1);
    EXPECT_TRUE(pitot.is_heat_on());
    // 100 s in small steps, because stepping only approximates the exponential curve. The ratio
    // reaches 1 - 1/e = 0.632, so 100 s is the time constant.
    for (int i = 0; i < 10000; ++i) {
        pitot.update(0.01f);
    }
    EXPECT_NEAR(pitot.get_temp_ratio(), 1 - std::exp(-1.0), 1e-3);
    const float warm = pitot.get_temp_ratio();
    // A failed heater counts as off although its switch is on. Cooling is linear at 0.002 per
    // second, so 10 s take off 0.02.
    sim.set_value(DataId::operation_failures_rel_ice_pitot_heat1, 6);
    EXPECT_FALSE(pitot.is_heat_on());
    pitot.update(10);
    EXPECT_FLOAT_EQ(pitot.get_temp_ratio(), warm - 0.02f);
    // No power, no heat.
    sim.set_value(DataId::operation_failures_rel_ice_pitot_heat1, 0);
    battery.set_ratio(0);
    pitot.update(10);
    EXPECT_FLOAT_EQ(pitot.get_temp_ratio(), warm - 0.04f);
    // A frame without time changes nothing.
    pitot.update(0);
    EXPECT_FLOAT_EQ(pitot.get_temp_ratio(), warm - 0.04f);
}

TEST_F(PitotTest, TakeOffWithTheCoverShowsTheTip)
{
    PitotCoverTip tip(pitot, sim);
    EXPECT_EQ(tip.get_message_type(), 3);
    // Exactly 20 is not yet a take-off; the tip needs a higher groundspeed.
    sim.set_value(DataId::flightmodel_position_groundspeed, 20);
    tip.update(0.1f);
    EXPECT_EQ(message_of(tip), "");
    sim.set_value(DataId::flightmodel_position_groundspeed, 21);
    tip.update(0.1f);
    EXPECT_EQ(message_of(tip),
              "You're taking off with the pitot cover up. Your airspeed indicator won't work! Go into "
              "walkaround mode and remove the pitot cover.");
    // The message lasts 20 s: still shown after 19.9 s, gone after 20.1 s.
    sim.advance_time(19.9);
    EXPECT_NE(message_of(tip), "");
    sim.advance_time(0.2);
    EXPECT_EQ(message_of(tip), "");
}

TEST_F(PitotTest, SavesCoverAndAlternateStatic)
{
    sim.set_value(DataId::cockpit2_switches_alternate_static_air_ratio, 1);
    pitot.set_cover(false);
    DataContainer saved;
    pitot.save_state(saved);
    EXPECT_EQ(saved.to_string(), "systems.pitot.cover=0\nsystems.static.alternate=1.000000\n");
    // A fresh simulator, so its alternate static setting can only come from the loaded container.
    FakeSimAdapter other;
    PitotSystem loaded(other, battery);
    loaded.load_state(saved);
    EXPECT_FALSE(loaded.is_cover_up());
    EXPECT_EQ(other.value(DataId::cockpit2_switches_alternate_static_air_ratio), 1);

    // A pitot with index 1 adds the index to its key and leaves out the alternate static setting,
    // which the first pitot saves.
    PitotSystem second(sim, battery, 1);
    DataContainer second_saved;
    second.save_state(second_saved);
    EXPECT_EQ(second_saved.to_string(), "systems.pitot.cover[1]=1\n");

    // Rejected values must not reach the simulator and must leave one log entry that names the
    // key.
    for (const char* bad : {"nan", "2", "-1"}) {
        DataContainer file;
        file.set_string("systems.static.alternate", bad);
        FakeSimAdapter fresh;
        PitotSystem checked(fresh, battery);
        logger.clear();
        checked.load_state(file);
        EXPECT_EQ(fresh.write_count(DataId::cockpit2_switches_alternate_static_air_ratio), 0) << bad;
        EXPECT_EQ(logger.count("systems.static.alternate"), 1) << bad;
    }
}

TEST_F(CanopyTest, OpensInTwoSecondsWithItsSounds)
{
    EXPECT_EQ(sim.fire(CommandId::flight_controls_door_open_1, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    canopy.update(0.1f);
    ZYRTest::FakeSound* handle_open = sounds.find("canopy_handle_open.wav");
    ZYRTest::FakeSound* open = sounds.find("canopy_open.wav");
    ZYRTest::FakeSound* slide = sounds.find("canopy_slide.wav");
    ASSERT_TRUE(handle_open && open && slide);
    EXPECT_FLOAT_EQ(sounds.find("canopy_close.wav")->rolloff_start, 0.5f);
    // Two seconds for the full travel make 0.05 per 0.1 s update. The next update reaches 0.1,
    // where the handle is fully turned and its sound plays.
    EXPECT_FLOAT_EQ(canopy.get_total_ratio(), 0.05f);
    run(1);
    EXPECT_EQ(handle_open->plays, 1);
    run(3);
    EXPECT_TRUE(slide->playing);
    // More updates than the travel needs, to show that the ratio stops at 1 and the sounds are not
    // repeated.
    run(20);
    EXPECT_FLOAT_EQ(canopy.get_total_ratio(), 1);
    EXPECT_FLOAT_EQ(canopy.get_open_ratio(), 1);
    EXPECT_EQ(open->plays, 1);
    EXPECT_EQ(handle_open->plays, 1);
    // In replay the ratio handed to other systems is 0 even though the canopy is still open.
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    EXPECT_FLOAT_EQ(canopy.get_ratioprovider_value(), 0);
}

TEST_F(CanopyTest, AirspeedClosesIt)
{
    // Greatest opening allowed by airspeed: full up to 40, a tenth from 41 to 120, and shut from
    // 121.
    canopy.set_canopy_open_limit_linearinterpolation({{0, 1}, {40, 1}, {41, 0.1f}, {120, 0.1f}, {121, 0}});
    canopy.set_total_ratio(1);
    struct Case {
        float ias, total, open;
    };
    // The limit applies to the opening, not to the total: 0.1 open gives 0.1 + 0.9 * 0.1 = 0.19,
    // and fully shut leaves the 0.1 of the handle.
    const Case cases[] = {{30, 1, 1}, {60, 0.19f, 0.1f}, {130, 0.1f, 0}};
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        run(30);
        EXPECT_NEAR(canopy.get_total_ratio(), c.total, 1e-5) << c.ias;
        EXPECT_NEAR(canopy.get_open_ratio(), c.open, 1e-5) << c.ias;
    }
    // Airspeed pushes the canopy shut but does not turn the handle back.
    EXPECT_FLOAT_EQ(canopy.get_handle_ratio(), 1);
}

TEST_F(CanopyTest, TheCoverHoldsItShut)
{
    canopy.set_cover_visible(true);
    EXPECT_TRUE(canopy.is_cover_visible());
    sim.fire(CommandId::flight_controls_door_open_1, ISimAdapter::COMMAND_BEGIN);
    run(30);
    EXPECT_FLOAT_EQ(canopy.get_total_ratio(), 0);
    canopy.toggle_cover_visible();
    // The first command had no effect under the cover, so opening needs a new one after the cover
    // is off.
    sim.fire(CommandId::flight_controls_door_open_1, ISimAdapter::COMMAND_BEGIN);
    run(30);
    EXPECT_FLOAT_EQ(canopy.get_total_ratio(), 1);
    // An open canopy refuses the cover.
    canopy.set_cover_visible(true);
    EXPECT_FALSE(canopy.is_cover_visible());
}

TEST_F(CanopyTest, ABitAtATime)
{
    EXPECT_EQ(sim.published_name(CommandId::canopy_open_a_bit), "tavermond/zyr/canopy/open_a_bit");
    EXPECT_EQ(sim.published_description(CommandId::canopy_close_a_bit), "Close the canopy a bit");
    sim.press(CommandId::canopy_open_a_bit, 5);
    EXPECT_NEAR(canopy.get_total_ratio(), 0.07f, 1e-6);
    // Closing for longer than it was opened stops at 0.
    sim.press(CommandId::canopy_close_a_bit, 10);
    EXPECT_FLOAT_EQ(canopy.get_total_ratio(), 0);
}

TEST_F(CanopyTest, WithoutAHandleShareTheHandleOpensWithTheCanopy)
{
    // No handle limit is set, so the handle has no travel of its own: it reads 0 while shut and 1
    // as soon as the canopy is open.
    Canopy bare(sim);
    EXPECT_FLOAT_EQ(bare.get_handle_ratio(), 0);
    bare.set_total_ratio(0.3f);
    EXPECT_FLOAT_EQ(bare.get_handle_ratio(), 1);
    EXPECT_FLOAT_EQ(bare.get_open_ratio(), 0.3f);
    // Neither a handle share of 0 nor a frame without time may lead to a division that spoils the
    // ratio.
    bare.update(0);
    EXPECT_TRUE(std::isfinite(bare.get_total_ratio()));
}

TEST_F(CanopyTest, RainTimerCycle)
{
    EXPECT_FLOAT_EQ(canopy.get_rain_timer(), 0);
    canopy.update(0.1f);
    struct Case {
        double at;
        float timer;
    };
    // The timer repeats every 13 s, so 19 s gives the same 1 as 6 s. It is at half while rising at
    // 2.5 s and again while falling at 10.5 s.
    for (const Case& c : {Case{6, 1}, Case{10.5, 0.5f}, Case{2.5, 0.5f}, Case{13 + 6, 1}}) {
        sim.set_elapsed_time(c.at);
        EXPECT_FLOAT_EQ(canopy.get_rain_timer(), c.timer) << c.at;
    }
}

TEST_F(CanopyTest, SavesAndLoadsSilently)
{
    canopy.set_cover_visible(true);
    DataContainer covered;
    canopy.save_state(covered);
    EXPECT_EQ(covered.to_string(), "systems.canopy.cover.visible=1\nsystems.canopy.open=0.000000\n");
    canopy.set_cover_visible(false);
    canopy.set_total_ratio(0.55f);
    DataContainer saved;
    canopy.save_state(saved);
    EXPECT_EQ(saved.to_string(), "systems.canopy.cover.visible=0\nsystems.canopy.open=0.550000\n");
    Canopy loaded(sim);
    loaded.set_handle_limit(0.1f);
    loaded.load_state(saved);
    // Jumping to 0.55 by loading is not a movement, so the first update afterwards must not start
    // a sound.
    loaded.update(0.1f);
    for (ZYRTest::FakeSound* sound : sounds.made) {
        EXPECT_EQ(sound->plays, 0) << sound->path;
    }
    DataContainer again;
    loaded.save_state(again);
    EXPECT_EQ(again.to_string(), saved.to_string());
    // An invalid position leaves the canopy shut and is logged once under its key.
    for (const char* bad : {"nan", "1.5", "-0.1"}) {
        DataContainer file;
        file.set_string("systems.canopy.open", bad);
        Canopy checked(sim);
        logger.clear();
        checked.load_state(file);
        EXPECT_FLOAT_EQ(checked.get_total_ratio(), 0) << bad;
        EXPECT_EQ(logger.count("systems.canopy.open"), 1) << bad;
    }
}
