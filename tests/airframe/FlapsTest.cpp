/*
 * Runs flap movement, motor sound, saved state, continuous control and the overspeed message
 * against a fake host. Host values are written by id, update is called with a frame time, and the
 * values written back, the sounds played, the commands sent or the text shown are compared.
 * Movement is judged from one frame to the next, so several tests call update once before they
 * change the deflection. Objects in a test share one sim, which makes the order of writes, frames
 * and counter resets matter.
 */
#include <memory>
#include <string>
#include <vector>

#include "AirframeFixture.h"
#include "TestEngine.h"
#include "airframe/ContinuousModeFlaps.h"
#include "airframe/Flaps.h"
#include "airframe/FlapsOverspeedTip.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kDeploy = DataId::flightmodel2_controls_flap_handle_deploy_ratio;
const DataId kHandle = DataId::cockpit2_controls_flap_ratio;

class FlapsTest : public AirframeFixture
{
protected:
    // Half volume instead of full makes the volume visible as a factor in the gains expected
    // below.
    FlapsTest() { sim.set_value(DataId::operation_sound_engine_volume_ratio, 0.5); }
    // The tests dereference the result at once, so the name has to be one that is registered.
    ZYRTest::FakeSound* sound(const char* name) const { return sounds.find(name); }

    Flaps flaps{sim};
};

} // namespace

TEST_F(FlapsTest, WalkaroundCheckMovesThemALittle)
{
    flaps.update(0.1f);
    flaps.start_walkaround();
    flaps.enter_walkaround_station();
    EXPECT_TRUE(flaps.ui_should_mute_sounds());
    flaps.check(true);
    flaps.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy), 0.01f);
    EXPECT_FLOAT_EQ(sim.value(kHandle), 0.01f);
    EXPECT_EQ(sound("flaps_check_1.wav")->plays, 1);
    // The check is still held in this frame, and its sound must not start a second time.
    flaps.update(0.1f);
    EXPECT_EQ(sound("flaps_check_1.wav")->plays, 1);
    flaps.check(false);
    flaps.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy), 0);
    EXPECT_EQ(sound("flaps_check_2.wav")->plays, 1);

    flaps.end_walkaround();
    // From 0 the check adds 0.01, but from 0.5 it takes 0.01 away, giving 0.49. No station is
    // entered this time: start_walkaround is enough for the check to work.
    sim.set_value(kDeploy, 0.5);
    flaps.update(0.1f);
    flaps.start_walkaround();
    flaps.check(true);
    flaps.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy), 0.49f);
}

// The gain falls as the engine speeds up: (1 - rpm / 1000) * volume 0.5 * maximum gain 0.8. At 900
// rpm that is 0.04, at 1000 rpm 0, and with the engine stopped 0.4.
TEST_F(FlapsTest, MotorSoundFadesWithTheEngines)
{
    TestEngine left(sim);
    flaps.add_engine(left);
    flaps.set_sound_max_rpm(1000);
    flaps.set_sound_max_gain(0.8f);
    // This frame sets the starting deflection, against which the next one sees a movement of 0.1.
    flaps.update(0.1f);
    left.set_rpm(900);
    sim.set_value(kDeploy, 0.1);
    flaps.update(0.1f);
    ZYRTest::FakeSound* on = sound("flaps_on.wav");
    EXPECT_EQ(on->plays, 1);
    EXPECT_NEAR(on->gain, 0.1f * 0.5f * 0.8f, 1e-5);
    left.set_rpm(1000);
    sim.set_value(kDeploy, 0.2);
    flaps.update(0.1f);
    EXPECT_FLOAT_EQ(on->gain, 0);
    left.set_rpm(0);
    sim.set_value(kDeploy, 0.3);
    flaps.update(0.1f);
    EXPECT_FLOAT_EQ(on->gain, 0.4f);
    // The run sound follows once the start sound is over, the stop sound when they stop.
    on->playing = false;
    sim.set_value(kDeploy, 0.4);
    flaps.update(0.1f);
    EXPECT_EQ(flaps.get_motor_sound_state(), 2);
    // The deflection is still 0.4, so this frame counts as a stop.
    flaps.update(0.1f);
    EXPECT_EQ(sound("flaps_off.wav")->plays, 1);
    EXPECT_EQ(flaps.get_motor_sound_state(), 0);
    // is_running stays true with the motor sound back in state 0, so it can't serve as a test for
    // movement.
    EXPECT_TRUE(flaps.is_running());
}

// A step of 0.0005 in one frame is below what counts as movement, while the sound test above shows
// that 0.1 is enough.
TEST_F(FlapsTest, TinyMovementsStartNoMotor)
{
    flaps.update(0.1f);
    sim.set_value(kDeploy, 0.0005);
    flaps.update(0.1f);
    EXPECT_EQ(sound("flaps_on.wav")->plays, 0);
}

TEST_F(FlapsTest, UnpoweredFlapsStayPut)
{
    RatioProvider power;
    power.set_ratio(1);
    Flaps powered(sim, power);
    sim.set_value(kDeploy, 0.3);
    // The powered frame makes 0.3 the position to hold. Once power is gone, the host's move to 0.6
    // is undone on the deflection, but the handle keeps its 0.6.
    powered.update(0.1f);
    power.set_ratio(0);
    sim.set_value(kDeploy, 0.6);
    sim.set_value(kHandle, 0.6);
    powered.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy), 0.3f);
    EXPECT_FLOAT_EQ(sim.value(kHandle), 0.6f);
}

TEST_F(FlapsTest, SavesDeflectionAndHandle)
{
    sim.set_value(kDeploy, 0.25);
    sim.set_value(kHandle, 0.5);
    DataContainer saved;
    flaps.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("system.flaps.0.deflection"), 0.25f);
    EXPECT_FLOAT_EQ(saved.get_float("system.flaps.handle.position"), 0.5f);
    FakeSimAdapter other;
    Flaps loaded(other);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(other.value(kDeploy), 0.25f);
    EXPECT_FLOAT_EQ(other.value(kHandle), 0.5f);
    EXPECT_FLOAT_EQ(loaded.get_ratioprovider_value(), 0.25f);
    // Not a number, above 1 and below 0 are each refused for both keys, with one log entry per key
    // and no host write. The fresh adapter makes the write count start at zero, so it covers
    // construction as well as loading.
    for (const char* bad : {"nan", "1.2", "-0.5"}) {
        DataContainer file;
        file.set_string("system.flaps.0.deflection", bad);
        file.set_string("system.flaps.handle.position", bad);
        FakeSimAdapter fresh;
        Flaps checked(fresh);
        logger.clear();
        checked.load_state(file);
        EXPECT_EQ(fresh.write_count(kDeploy) + fresh.write_count(kHandle), 0) << bad;
        EXPECT_EQ(logger.count("system.flaps."), 2) << bad;
    }
}

// With a travel time of 10, one second adds 1 / 10 to the 0.8 seen before, hence the ratio of 0.9.
// A limit of 0.5 then pulls the host's deflection back from 0.8 to 0.5.
TEST_F(FlapsTest, ContinuousFlapsAreCappedAndDragged)
{
    RatioProvider power;
    power.set_ratio(1);
    ContinuousModeFlaps continuous(sim, power, 10);
    EXPECT_EQ(sim.published_name(CommandId::continuous_flaps_neutral), "tavermond/zyr/controls/flaps_neutral");
    sim.set_value(kDeploy, 0.8);
    continuous.update(0.1f);
    EXPECT_EQ(sim.fire(CommandId::continuous_flaps_down, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_CONTINUE_HOST);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::flight_controls_flaps_down), 1);
    const int writes = sim.write_count(kDeploy);
    continuous.update(1.0f);
    EXPECT_FLOAT_EQ(continuous.get_switch_position(), 0.75f);
    EXPECT_FLOAT_EQ(continuous.get_continuous_ratio(), 0.9f);
    // Without limits the host moves the flaps alone.
    EXPECT_EQ(sim.write_count(kDeploy), writes);
    RatioProvider limit;
    limit.set_ratio(0.5f);
    continuous.add_maxvalue_ratioprovider(limit);
    continuous.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy), 0.5f);
    sim.fire(CommandId::continuous_flaps_neutral, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::flight_controls_flaps_down), 1);

    sim.clear_command_calls();
    // A drag this close to zero starts no host command, while 0.5 starts the one for down.
    continuous.set_switch_position(0.005f);
    EXPECT_TRUE(sim.command_calls().empty());
    continuous.set_switch_position(0.5f);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::flight_controls_flaps_down), 1);
    // A drag has no release event, so its command ends by time: still held after 0.1 s, ended by
    // 0.3 s.
    sim.advance_time(0.1);
    continuous.update(0.1f);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::flight_controls_flaps_down), 0);
    sim.advance_time(0.2);
    continuous.update(0.1f);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::flight_controls_flaps_down), 1);
}

// The host keeps a begun command held until its end: flaps destroyed with the plug-in's disable
// while their switch or a drag holds a host flap command must end it, or the flaps run on.
TEST_F(FlapsTest, ContinuousFlapsDestroyedLeaveNoFlapCommandHeld)
{
    // The two counts are exact numbers of end calls, so a missing end fails as well as a doubled
    // one. A negative drag means up.
    struct Case {
        const char* name;
        std::vector<CommandId> pressed;
        float dragged;
        int ended_up;
        int ended_down;
    };
    // Two up presses need two ends. The neutral row expects one end in each direction, although
    // down was the only direction pressed.
    const Case cases[] = {
        {"switch held down", {CommandId::continuous_flaps_down}, 0.0f, 0, 1},
        {"switch held up twice", {CommandId::continuous_flaps_up, CommandId::continuous_flaps_up}, 0.0f, 2, 0},
        {"switch back at neutral", {CommandId::continuous_flaps_down, CommandId::continuous_flaps_neutral}, 0.0f, 1, 1},
        {"dragged up", {}, -0.5f, 1, 0},
        {"held down and dragged up", {CommandId::continuous_flaps_down}, -0.5f, 1, 1},
    };
    RatioProvider power;
    power.set_ratio(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by pointer so that reset can destroy it while sim lives on to be inspected. The
        // calls are cleared after construction to count from the presses on.
        auto continuous = std::make_unique<ContinuousModeFlaps>(sim, power, 10);
        sim.clear_command_calls();
        for (CommandId pressed : c.pressed) {
            sim.fire(pressed, ISimAdapter::COMMAND_BEGIN);
        }
        continuous->set_switch_position(c.dragged);
        continuous.reset();
        // A handler left on the host would be called for a destroyed object.
        EXPECT_EQ(sim.handler_count(CommandId::flight_controls_flaps_up), 0);
        EXPECT_EQ(sim.held_count(CommandId::flight_controls_flaps_up), 0);
        EXPECT_EQ(sim.held_count(CommandId::flight_controls_flaps_down), 0);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::flight_controls_flaps_up), c.ended_up);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::flight_controls_flaps_down), c.ended_down);
    }
}

TEST_F(FlapsTest, OverspeedTip)
{
    FlapsOverspeedTip tip(sim, 100);
    EXPECT_EQ(tip.get_message_type(), 3);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 150);
    EXPECT_EQ(message_of(tip), "");
    sim.set_value(kDeploy, 0.3);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 101);
    EXPECT_EQ(message_of(tip), "The maximum speed with the current flaps settings is 100 KIAS");
    // Each pair is a flap ratio and the speed allowed up to it. There is no blending between them:
    // 0.5 still allows 110, and 0.51 already falls to 90, so 95 warns there while 105 at 0.5 does
    // not.
    tip.set_speeds(0.5f, 110, 1, 90);
    struct Case {
        float flaps, ias;
        const char* text;
    };
    const Case cases[] = {{0.5f, 111, "The maximum speed with the current flaps settings is 110 KIAS"},
                          {0.5f, 105, ""},
                          {0.51f, 95, "The maximum speed with the current flaps settings is 90 KIAS"}};
    for (const Case& c : cases) {
        sim.set_value(kDeploy, c.flaps);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        EXPECT_EQ(message_of(tip), c.text) << c.flaps << " " << c.ias;
    }
}
