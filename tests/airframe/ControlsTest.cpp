/*
 * Checks the flight controls, their trims and the rudder tab against a fake simulator. The
 * controls are moved either by their own walkaround sweep or by writing the yoke value, and the
 * tests watch the override flags, the sounds and the number of writes. The override has to be
 * handed back when a sweep or a lock ends, or the joystick would stay cut off. Saved settings are
 * loaded into new objects, often on another adapter, so that a restored value can only come from
 * the container.
 */
#include <cmath>
#include <string>

#include "AirframeFixture.h"
#include "airframe/Aileron.h"
#include "airframe/AileronTrim.h"
#include "airframe/Elevator.h"
#include "airframe/FallbackAileronTrim.h"
#include "airframe/PitchTrim.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/RudderTrimTab.h"
#include "core/DataContainer.h"
#include "core/IMaintenanceAction.h"
#include "core/system/MaintenanceAction.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

class ControlsTest : public AirframeFixture
{};

} // namespace

TEST_F(ControlsTest, AileronSweepPlaysTheStopsOnce)
{
    Aileron aileron(sim);
    aileron.set_position(3, 0, 0);
    aileron.start_walkaround();
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_roll), 1);
    aileron.set_check_movement(true);
    aileron.update(0.02f);
    // Sounds are picked by the order in which they were made, so a change in the order Aileron
    // creates them breaks these indexes.
    ZYRTest::FakeSound* right = sounds.made[0];
    ZYRTest::FakeSound* left = sounds.made[3];
    // One position serves both sides: the left sound gets the x of the right one with its sign
    // turned.
    EXPECT_FLOAT_EQ(right->x, 3);
    EXPECT_FLOAT_EQ(left->x, -3);
    int frames = 0;
    // The sweep has to reach -1 in full to end this loop. The cap of 200 frames, 4 s at 0.02 s
    // each, keeps a stuck sweep from hanging the test.
    while (sim.value(DataId::cockpit2_controls_yoke_roll_ratio) > -1 && frames++ < 200) {
        aileron.update(0.02f);
    }
    // The sum is compared, so it does not matter how the two plays are shared between these
    // sounds.
    EXPECT_EQ(sounds.made[1]->plays + sounds.made[2]->plays, 2);
    aileron.end_walkaround();
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_roll), 0);
    // Held at the stop without motion: nothing more.
    sim.set_value(DataId::cockpit2_controls_yoke_roll_ratio, 1);
    // This update takes in the arrival at the stop and may play. The count is read after it, so
    // that the next update shows whether holding still plays again.
    aileron.update(0.02f);
    const int plays = right->plays;
    aileron.update(0.02f);
    EXPECT_EQ(right->plays, plays);
}

TEST_F(ControlsTest, ElevatorLocksHoldTheYoke)
{
    Elevator elevator(sim);
    elevator.set_support_locks(true);
    // Both covers are marked as present in the simulator before the locks are shown.
    sim.set_active(DataId::thranda_covers_elevatorcoverl, true);
    sim.set_active(DataId::thranda_covers_elevatorcoverr, true);
    elevator.set_locks_visible(true);
    EXPECT_TRUE(elevator.are_locks_visible());
    // The yoke is pushed to 0.7 against the locks; update has to bring it back to 0 and hold the
    // override.
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, 0.7);
    elevator.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_controls_yoke_pitch_ratio), 0);
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_pitch), 1);
    elevator.toggle_locks();
    elevator.update(0.1f);
    elevator.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_pitch), 0);
    // Two writes, one to take the override and one to release it. Writing it on every update would
    // give more, since update ran three times.
    EXPECT_EQ(sim.write_count(DataId::operation_override_override_joystick_pitch), 2);

    DataContainer saved;
    elevator.set_locks_visible(true);
    elevator.save_state(saved);
    EXPECT_EQ(saved.to_string(), "elevator.locks.l=1\nelevator.locks.r=1\n");
    // Both elevators share the simulator's covers. They are hidden first, so that a visible cover
    // later is the work of the loaded object.
    elevator.set_locks_visible(false);
    Elevator loaded(sim);
    loaded.set_support_locks(true);
    loaded.load_state(saved);
    // Loaded locks do not show at once: after one second the cover is still off, after two it is
    // on.
    loaded.update(1.0f);
    EXPECT_EQ(sim.value(DataId::thranda_covers_elevatorcoverl), 0);
    loaded.update(1.0f);
    EXPECT_EQ(sim.value(DataId::thranda_covers_elevatorcoverl), 1);
    // One key alone, or a bad one, restores nothing.
    DataContainer half;
    half.set_int("elevator.locks.l", 1);
    half.set_string("elevator.locks.r", "7");
    elevator.set_locks_visible(false);
    Elevator partial(sim);
    partial.set_support_locks(true);
    partial.load_state(half);
    // Three seconds is longer than the delay seen above, so a cover still at 0 means that the load
    // was dropped and not just late.
    partial.update(3.0f);
    EXPECT_EQ(sim.value(DataId::thranda_covers_elevatorcoverl), 0);
    // The log was not cleared in this test, so the count also shows that the good load before
    // complained about nothing under this key.
    EXPECT_EQ(logger.count("elevator.locks.r"), 1);
}

TEST_F(ControlsTest, ElevatorStopSoundsNeedTheYokeToLeaveTheStop)
{
    Elevator elevator(sim);
    // The yoke starts on the stop. Finding it there is no arrival, so the first updates stay
    // silent; the sound needs a move away to 0 and back.
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, -1);
    elevator.update(0.1f);
    elevator.update(0.1f);
    ZYRTest::FakeSound* down = sounds.find("elevator_down.wav");
    // The pointer is used right below, so a missing sound has to end the test here.
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->plays, 0);
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, 0);
    elevator.update(0.1f);
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, -1);
    elevator.update(0.1f);
    EXPECT_EQ(down->plays, 1);
}

TEST_F(ControlsTest, RudderCheckSweepsAndReturns)
{
    Rudder rudder(sim);
    rudder.set_maximum_check_excursion_ratio(0.5f);
    rudder.start_walkaround();
    rudder.set_check_movement(true);
    float lowest = 0;
    float highest = 0;
    // Three seconds are long enough for both ends of the sweep. The extremes may miss 0.5 by
    // 0.011, as the position moves in steps and need not land on the limit.
    for (int i = 0; i < 300; ++i) {
        rudder.update(0.01f);
        lowest = std::min(lowest, rudder.get_heading_ratio());
        highest = std::max(highest, rudder.get_heading_ratio());
    }
    EXPECT_NEAR(lowest, -0.5f, 0.011f);
    EXPECT_NEAR(highest, 0.5f, 0.011f);
    EXPECT_GE(sounds.find("rudder_1.wav")->plays, 2);
    rudder.set_check_movement(false);
    for (int i = 0; i < 30; ++i) {
        rudder.update(0.01f);
    }
    // Compared with 0, this check allows almost no error, so the rudder must really settle on the
    // centre and not hover near it.
    EXPECT_FLOAT_EQ(rudder.get_heading_ratio(), 0);
    // At 10 frames a second a return step is wider than the band it snaps in: it must stop at the centre.
    rudder.set_maximum_check_excursion_ratio(1.0f);
    rudder.set_check_movement(true);
    for (int i = 0; i < 4; ++i) {
        rudder.update(0.1f);
    }
    // The return proves something only if the rudder is far out, so the test stops here if four
    // frames did not get it beyond 0.6.
    ASSERT_GT(std::fabs(rudder.get_heading_ratio()), 0.6f);
    rudder.set_check_movement(false);
    for (int i = 0; i < 5; ++i) {
        rudder.update(0.1f);
    }
    EXPECT_FLOAT_EQ(rudder.get_heading_ratio(), 0);
    rudder.end_walkaround();
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_heading), 0);
}

TEST_F(ControlsTest, TrimsAreKept)
{
    AileronTrim aileron(sim);
    PitchTrim pitch(sim);
    RudderTrim rudder(sim);
    sim.set_value(DataId::flightmodel2_controls_aileron_trim, 0.1);
    sim.set_value(DataId::flightmodel2_controls_elevator_trim, -0.2);
    sim.set_value(DataId::flightmodel2_controls_rudder_trim, 0.3);
    // The three trims use keys of their own and can share one container.
    DataContainer saved;
    aileron.save_state(saved);
    pitch.save_state(saved);
    rudder.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("system.ailerontrim.value"), 0.1f);
    EXPECT_FLOAT_EQ(saved.get_float("system.pitchtrim.value"), -0.2f);
    EXPECT_FLOAT_EQ(saved.get_float("system.ruddertrim.value"), 0.3f);
    // The second adapter has never seen -0.2, so the value found there was written by load_state.
    FakeSimAdapter other;
    PitchTrim loaded(other);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(other.value(DataId::flightmodel2_controls_elevator_trim), -0.2f);
    EXPECT_FALSE(loaded.is_running());
    // 3 is a proper number but out of range, and it is refused like the others and not cut to the
    // limit. A refused value writes nothing and is logged once.
    for (const char* bad : {"nan", "3", "-inf"}) {
        DataContainer file;
        file.set_string("system.pitchtrim.value", bad);
        // A new adapter for each value starts its write count at 0.
        FakeSimAdapter fresh;
        PitchTrim checked(fresh);
        logger.clear();
        checked.load_state(file);
        EXPECT_EQ(fresh.write_count(DataId::flightmodel2_controls_elevator_trim), 0) << bad;
        EXPECT_EQ(logger.count("system.pitchtrim.value"), 1) << bad;
    }
}

TEST_F(ControlsTest, FallbackAileronTrim)
{
    FallbackAileronTrim trim(sim, 0.3f, 0.5f);
    // Both limits receive the same 0.3, and the speed ratio is written as given.
    trim.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_max_trim_ailn), 0.3f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_min_trim_ailn), 0.3f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_ailn_trim_speedrat), 0.5f);
    set_setting(SettingsId::correct_roll, true);
    // A value the trim would not write itself: 0.9 still being there shows that with correct_roll
    // on, the limits go to 0 and the speed is left alone.
    sim.set_value(DataId::aircraft_controls_acf_ailn_trim_speedrat, 0.9);
    trim.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_max_trim_ailn), 0);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_min_trim_ailn), 0);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_ailn_trim_speedrat), 0.9f);
}

TEST_F(ControlsTest, PitchTrimButtonAndTimes)
{
    // Set before the trim is built. This 10 is the base for the times worked out below.
    sim.set_value(DataId::aircraft_controls_acf_elev_trim_time, 10);
    PitchTrim trim(sim);
    trim.on_enable();
    // The handler notes the press and passes the command on, so the simulator still moves the trim
    // itself.
    EXPECT_EQ(sim.fire(CommandId::flight_controls_pitch_trim_up, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_CONTINUE_HOST);
    trim.update(0.05f);
    EXPECT_FLOAT_EQ(trim.get_elec_trim_button_position(), 1);
    // One multiplier of 0 turns the scaling off altogether, since a trim time of 0 would make no
    // sense; nothing is written.
    trim.set_trim_time_multipliers(1.5f, 0);
    trim.update(0.05f);
    EXPECT_EQ(sim.write_count(DataId::aircraft_controls_acf_elev_trim_time), 0);
    trim.set_trim_time_multipliers(1.5f, 0.5f);
    sim.set_value(DataId::flightmodel2_controls_elevator_trim, -0.1);
    trim.update(0.05f);
    // At -0.1 the second multiplier applies: 10 * 0.5 = 5. Back at 0 the first one gives 10 * 1.5
    // = 15. It is taken from the original 10; scaling the 5 again would give 7.5.
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_elev_trim_time), 5);
    sim.set_value(DataId::flightmodel2_controls_elevator_trim, 0);
    trim.update(0.05f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_elev_trim_time), 15);
    trim.on_disable();
    // A handler left behind would be called for an object that may be gone.
    EXPECT_EQ(sim.handler_count(CommandId::flight_controls_pitch_trim_up), 0);
}

TEST_F(ControlsTest, RudderTabJobs)
{
    RudderTrimTab tab(sim, -0.2f, 0.2f);
    const std::vector<IMaintenanceAction*>& jobs = tab.get_set_actions();
    // The jobs are indexed up to 5 below, so a shorter list has to end the test here.
    ASSERT_EQ(jobs.size(), 6u);
    tab.update(1.0f);
    EXPECT_STREQ(jobs[0]->get_item_label(), "Set the rudder tab");
    EXPECT_STREQ(jobs[0]->get_status_string(), "No yaw correction in cruise");
    EXPECT_STREQ(jobs[3]->get_status_string(), "60%");
    EXPECT_STREQ(jobs[5]->get_status_string(), "Full yaw correction in cruise");
    // The job for the present setting is not on offer. The tab starts at the first one, and after
    // job 3 has run the two swap.
    EXPECT_FALSE(jobs[0]->is_available());
    EXPECT_TRUE(jobs[3]->is_available());
    EXPECT_EQ(jobs[3]->get_group_id(), 50u);
    EXPECT_FLOAT_EQ(jobs[3]->get_price(), 50);
    ASSERT_TRUE(jobs[3]->execute());
    // The percentage runs between the two limits: -0.2 + 0.6 * 0.4 = 0.04.
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_controls_acf_rudd_tab), 0.04f);
    EXPECT_FALSE(jobs[3]->is_available());
    EXPECT_TRUE(jobs[0]->is_available());

    DataContainer saved;
    tab.save_state(saved);
    // The index is the percentage, 60, and not the position 3 in the job list.
    EXPECT_EQ(saved.get_int("rudder.trimtab.current_index"), 60);
    FakeSimAdapter other;
    RudderTrimTab loaded(other, -0.2f, 0.2f);
    loaded.load_state(saved);
    EXPECT_EQ(loaded.get_current_index(), 60);
    EXPECT_FLOAT_EQ(other.value(DataId::aircraft_controls_acf_rudd_tab), 0.04f);
    // Saving again right after loading must give the same text, or the setting would drift from
    // session to session.
    DataContainer again;
    loaded.save_state(again);
    EXPECT_EQ(again.to_string(), saved.to_string());
}
