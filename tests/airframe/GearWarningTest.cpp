/*
 * Runs the gear warning rules, the lights and horn they drive, two emergency extensions and the
 * gear tips with one shared engine, power source and gear. A rule answers two questions: is_active
 * tells whether its condition holds, is_running whether it signals at this moment. Lights and horn
 * take a rule by reference and look at it in update, so a test can change the rule between frames.
 * The gear is told of a new deployment by its own update, which set_gear includes and set_deploy
 * leaves out.
 */
#include <string>

#include "AirframeFixture.h"
#include "TestEngine.h"
#include "airframe/ArrowEmergencyLGExtension.h"
#include "airframe/BrakingSystem.h"
#include "airframe/GearIndicatorArrowAutoExtRule.h"
#include "airframe/GearIndicatorCompositeRule.h"
#include "airframe/GearIndicatorFlapsRule.h"
#include "airframe/GearIndicatorLights.h"
#include "airframe/GearIndicatorMapRule.h"
#include "airframe/GearIndicatorUnsafeRule.h"
#include "airframe/GearWarningHorn.h"
#include "airframe/LandingGearOperationTip.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/LandingGearRotationTip.h"
#include "airframe/LandingGearSafeOverspeedTip.h"
#include "airframe/LandingGearSideWindTip.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/SF260EmergencyLGExtension.h"
#include "airframe/SF260GearWarningRule.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kDeploy = DataId::aircraft_parts_acf_gear_deploy;

// Lets a test set the two answers apart, including the state of a pulsed warning in its gap:
// active but not running.
class FixedRule : public GearIndicatorRule
{
public:
    bool is_active() const override { return active; }
    bool is_running() const override { return running; }
    bool active = false;
    bool running = false;
};

class GearWarningTest : public AirframeFixture
{
protected:
    // Every test starts with power on and the gear down. The update lets the gear take over that
    // position before a test moves it.
    GearWarningTest()
    {
        power.set_ratio(1);
        set_deploy(1);
        gear.update(0.1f);
    }
    // Three legs, in the order nose, left, right, as the lights test shows.
    void set_deploy(float ratio) { sim.set_array(kDeploy, {ratio, ratio, ratio}); }
    void set_gear(float ratio)
    {
        set_deploy(ratio);
        gear.update(0.1f);
    }

    // Lights and horn are given this source directly; the gear gets it when a test calls
    // set_power_source.
    RatioProvider power;
    RetractableLandingGear gear{sim};
    TestEngine engine{sim};
};

} // namespace

TEST_F(GearWarningTest, SimpleAndCompositeRules)
{
    // Without rules a composite is quiet; an "all of them" test over an empty list would come out
    // true instead.
    GearIndicatorCompositeRule empty;
    EXPECT_FALSE(empty.is_active());
    EXPECT_FALSE(empty.is_running());
    GearIndicatorUnsafeRule unsafe(sim);
    GearIndicatorFlapsRule flaps(sim, gear, 0.3f);
    GearIndicatorCompositeRule any;
    any.add_rule(unsafe);
    any.add_rule(flaps);
    EXPECT_FALSE(any.is_active());
    sim.set_value(DataId::cockpit2_annunciators_gear_unsafe, 1);
    EXPECT_TRUE(any.is_active() && any.is_running());
    // Cleared so that what the composite reports next can come from the flaps rule alone.
    sim.set_value(DataId::cockpit2_annunciators_gear_unsafe, 0);
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 0.5);
    // Flaps at 0.5 are past the limit of 0.3, but the gear is still down, so there is nothing to
    // warn of until it leaves that position.
    EXPECT_FALSE(flaps.is_active());
    set_gear(0.5f);
    EXPECT_TRUE(flaps.is_active());
    EXPECT_TRUE(any.is_running());
}

// The limit is a manifold pressure of 14: 20 is quiet and 12 warns. The gear position and the
// handle are then changed one by one, since both have to be down to silence the rule.
TEST_F(GearWarningTest, MapRuleWarnsAtLowPowerUnlessDownAndLockedWithTheHandleDown)
{
    GearIndicatorMapRule rule(engine, gear, 14);
    engine.set_rpm(2000);
    engine.set_map(20);
    set_gear(0);
    EXPECT_FALSE(rule.is_active());
    engine.set_map(12);
    EXPECT_TRUE(rule.is_active() && rule.is_running());
    // Down and locked but the handle up still warns.
    set_gear(1);
    EXPECT_TRUE(rule.is_active());
    sim.set_value(DataId::cockpit2_controls_gear_handle_down, 1);
    EXPECT_FALSE(rule.is_active());
    sim.set_value(DataId::cockpit2_controls_gear_handle_down, 0);
    // A pressure of 20 was quiet before, so the warning now comes from the low 50 rpm. The handle
    // is put up again first, as handle and gear both down would silence it.
    engine.set_map(20);
    engine.set_rpm(50);
    EXPECT_TRUE(rule.is_active());

    // Without cylinders there is no pressure to read. The rule then stays inactive and logs this
    // once, not on each query.
    NoEngine none;
    GearIndicatorMapRule lost(none, gear, 14);
    EXPECT_FALSE(lost.is_active());
    EXPECT_FALSE(lost.is_active());
    EXPECT_EQ(logger.count("GearIndicatorMapRule: cannot find cylinders"), 1);
}

TEST_F(GearWarningTest, SF260WarningIsSteadyOrPulsed)
{
    SF260GearWarningRule rule(sim, engine, gear, false);
    set_engine_running(true);
    engine.set_rpm(2000);
    engine.set_map(15);
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 0.7);
    set_gear(0.5f);
    // Ten frames make 0.5 s, longer than the 0.3 s pulse, so a pulsed warning would show a gap
    // here.
    for (int i = 0; i < 10; ++i) {
        rule.update(0.05f);
        EXPECT_TRUE(rule.is_active() && rule.is_running());
    }
    engine.set_map(10);
    std::string pattern;
    // 26 frames of 0.05 s are 1.3 s, two full periods, so the repeat is checked along with the
    // first pulse. The rule has to stay active through the gaps; only is_running follows the
    // pulse.
    for (int i = 0; i < 26; ++i) {
        rule.update(0.05f);
        EXPECT_TRUE(rule.is_active());
        pattern += rule.is_running() ? '#' : '.';
    }
    // On for the first 0.3 s of every 0.65 s: five frames of 0.05 s, then eight off.
    EXPECT_EQ(pattern, "#####........#####........");
    // Down with the handle down: quiet.
    set_gear(1);
    sim.set_value(DataId::cockpit2_controls_gear_handle_down, 1);
    rule.update(0.05f);
    EXPECT_FALSE(rule.is_active());
}

TEST_F(GearWarningTest, LightsAndTheirTests)
{
    FixedRule red;
    GearIndicatorLights lights(sim, power, red);
    EXPECT_EQ(sim.published_name(CommandId::gear_lights_test_1),
              "tavermond/zyr/landinggear/indicatorlights/test_green");
    EXPECT_EQ(sim.published_name(CommandId::gear_lights_test_4),
              "tavermond/zyr/landinggear/indicatorlights/test_left_green");
    // The middle entry is the left leg, and halfway down it gets no green light. is_green_light_on
    // is true all the same, so it must not be read as three greens.
    sim.set_array(kDeploy, {1, 0.5, 1});
    lights.update(0.1f);
    EXPECT_TRUE(lights.is_nose_green_light_on());
    EXPECT_FALSE(lights.is_left_green_light_on());
    EXPECT_TRUE(lights.is_right_green_light_on());
    EXPECT_TRUE(lights.is_green_light_on());
    EXPECT_FALSE(lights.is_red_light_on());
    // The red light needs both answers: an active rule that isn't running leaves it dark, which
    // lets a pulsed rule blink it.
    red.active = true;
    lights.update(0.1f);
    EXPECT_FALSE(lights.is_red_light_on());
    red.running = true;
    lights.update(0.1f);
    EXPECT_TRUE(lights.is_red_light_on());

    // With the gear up and the rule inactive, any light that comes on is due to a test button.
    red.active = false;
    sim.set_array(kDeploy, {0, 0, 0});
    EXPECT_EQ(sim.fire(CommandId::gear_lights_test_1, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    lights.update(0.1f);
    EXPECT_TRUE(lights.is_nose_green_light_on() && lights.is_left_green_light_on() && lights.is_right_green_light_on());
    // The button lights the lamps but leaves this ratio at 0.
    EXPECT_FLOAT_EQ(lights.get_green_light_ratioprovider().get_ratioprovider_value(), 0);
    EXPECT_FLOAT_EQ(lights.get_green_test_press_ratio(), 1);
    sim.fire(CommandId::gear_lights_test_1, ISimAdapter::COMMAND_END);
    sim.fire(CommandId::gear_lights_test_5, ISimAdapter::COMMAND_BEGIN);
    // Without power the red lamp stays dark, yet the button still reports that it is pressed,
    // because the two are kept apart.
    power.set_ratio(0);
    lights.update(0.1f);
    EXPECT_FALSE(lights.is_red_light_on());
    EXPECT_FLOAT_EQ(lights.get_red_test_press_ratio(), 1);
    EXPECT_FLOAT_EQ(lights.get_green_test_press_ratio(), 0);
}

// The horn goes through a start, a loop and a stop sound. Muting silences it while the rule still
// holds; the rule has to go inactive for one frame before the horn can sound again.
TEST_F(GearWarningTest, HornSoundsUntilMutedAndAgainAfterwards)
{
    FixedRule rule;
    GearWarningHorn horn(sim, power, rule, true);
    EXPECT_EQ(sim.published_name(CommandId::landing_gear_mute_horn), "tavermond/zyr/landinggear/mute_horn");
    sim.set_value(DataId::operation_sound_warning_volume_ratio, 1);
    horn.update(0.1f);
    ZYRTest::FakeSound* start = sounds.find("gear_warning_start.wav");
    ZYRTest::FakeSound* loop = sounds.find("gear_warning_loop.wav");
    ZYRTest::FakeSound* stop = sounds.find("gear_warning_stop.wav");
    ASSERT_TRUE(start && loop && stop);
    EXPECT_FLOAT_EQ(start->rolloff_factor, 2);
    rule.active = rule.running = true;
    horn.update(0.1f);
    EXPECT_EQ(start->plays, 1);
    EXPECT_EQ(horn.get_horn_state(), 1);
    // The fake sound doesn't end by itself. The loop waits for the end of the start sound, so the
    // test has to end it.
    start->playing = false;
    horn.update(0.1f);
    EXPECT_TRUE(loop->playing && loop->looping);
    // The host's own mute command works too, and is reported as handled.
    EXPECT_EQ(sim.fire(CommandId::annunciator_gear_warning_mute, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    horn.update(0.1f);
    // By the second frame the loop has given way to the stop sound, which must have played once
    // and not once per frame.
    horn.update(0.1f);
    EXPECT_FALSE(loop->playing);
    EXPECT_EQ(stop->plays, 1);
    EXPECT_FALSE(horn.is_running());
    EXPECT_GT(horn.get_mute_press_ratio(), 0);
    // The mute lasts until the condition clears.
    rule.active = false;
    horn.update(0.1f);
    rule.active = true;
    horn.update(0.1f);
    EXPECT_TRUE(horn.is_running());
    EXPECT_EQ(start->plays, 2);
    // In the external view the horn runs at zero gain.
    sim.set_value(DataId::graphics_view_view_is_external, 1);
    horn.update(0.1f);
    EXPECT_FLOAT_EQ(loop->gain, 0);
}

// Muting is off unless the constructor's last argument asks for it. Then no command is published,
// the host's mute command gets no handler, and a direct call to mute has no effect.
TEST_F(GearWarningTest, AHornThatCannotBeMutedIgnoresMutes)
{
    FixedRule rule;
    rule.active = rule.running = true;
    GearWarningHorn horn(sim, power, rule);
    EXPECT_EQ(sim.published_name(CommandId::landing_gear_mute_horn), "");
    EXPECT_EQ(sim.handler_count(CommandId::annunciator_gear_warning_mute), 0);
    horn.mute();
    // No frame has run yet, so this answer doesn't depend on update.
    EXPECT_TRUE(horn.is_running());
    EXPECT_STREQ(horn.id(), "system.mapgearwarning");
}

// The lever has three positions. At 1 the extension runs by itself at low speed and low power, at
// 0 it runs on the handle, and at 2 it is off, with the annunciator lit.
TEST_F(GearWarningTest, ArrowAutomaticExtension)
{
    ArrowEmergencyLGExtension extension(sim, engine, gear);
    gear.set_manual_extension_valueupdater(extension, extension);
    gear.set_power_source(power);
    GearIndicatorArrowAutoExtRule rule(extension);
    engine.set_rpm(2000);
    set_gear(0);
    sim.set_active(DataId::thranda_annunciators_autoextoff, true);
    // The first row meets each condition for lever 1. The next four break one apiece: speed 87
    // instead of 86, pressure 14.5 instead of 13.9, handle down, no power. With lever 0 the handle
    // decides, and the extension runs even without power.
    struct Case {
        int lever;
        float ias, map;
        int handle;
        bool powered, runs;
    };
    const Case cases[] = {{1, 86, 13.9f, 0, true, true},   {1, 87, 13.9f, 0, true, false},
                          {1, 86, 14.5f, 0, true, false},  {1, 86, 13.9f, 1, true, false},
                          {1, 86, 13.9f, 0, false, false}, {0, 86, 13.9f, 1, false, true},
                          {0, 86, 13.9f, 0, true, false},  {2, 50, 10, 0, true, false}};
    // A row sets all inputs again, so nothing carries over from the row before. The rule must
    // report lever 1 alone, not an extension started with lever 0.
    for (const Case& c : cases) {
        extension.set_emergency_lever_handle(c.lever);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        engine.set_map(c.map);
        sim.set_value(DataId::cockpit2_controls_gear_handle_down, c.handle);
        power.set_ratio(c.powered ? 1 : 0);
        extension.update(0.1f);
        EXPECT_EQ(extension.is_running(), c.runs) << c.lever << " " << c.ias << " " << c.map;
        EXPECT_EQ(rule.is_active(), c.runs && c.lever == 1);
        EXPECT_EQ(sim.value(DataId::thranda_annunciators_autoextoff), c.lever == 2 ? 1 : 0);
    }
    // Lever 1 lowers the gear in 7 s.
    extension.set_emergency_lever_handle(1);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 80);
    engine.set_map(12);
    sim.set_value(DataId::cockpit2_controls_gear_handle_down, 0);
    power.set_ratio(1);
    // 70 frames of 0.1 s are exactly the 7 s allowed, so a slower gear fails. The extension is
    // updated first so that the gear's frame can use its new state. Seventy steps of 0.1 / 7 add
    // up with rounding, hence the tolerance below.
    for (int i = 0; i < 70 && gear.get_landing_gear_deploy_ratio() < 1; ++i) {
        extension.update(0.1f);
        gear.update(0.1f);
    }
    EXPECT_NEAR(gear.get_landing_gear_deploy_ratio(), 1, 1e-4);
}

TEST_F(GearWarningTest, ArrowLeverIsCheckedAndKept)
{
    ArrowEmergencyLGExtension extension(sim, engine, gear);
    EXPECT_EQ(extension.get_emergency_lever_handle(), 2);
    // Positions outside 0 to 2 are ignored, not clamped: 3 and -1 both leave the 2 in place.
    extension.set_emergency_lever_handle(3);
    extension.set_emergency_lever_handle(-1);
    EXPECT_EQ(extension.get_emergency_lever_handle(), 2);
    extension.set_emergency_lever_handle(0);
    DataContainer saved;
    extension.save_state(saved);
    // The exact text also shows that the lever is the one thing saved.
    EXPECT_EQ(saved.to_string(), "system.landinggear.emergencyswitch=0\n");
    // A new extension starts with the lever at 2, so the 0 found afterwards must come from the
    // saved data.
    ArrowEmergencyLGExtension loaded(sim, engine, gear);
    loaded.load_state(saved);
    EXPECT_EQ(loaded.get_emergency_lever_handle(), 0);
    // 1.5 lies within the range but isn't a whole position, so it is refused like the others. The
    // lever keeps its 0, and each bad value is logged once.
    for (const char* bad : {"3", "-1", "nan", "1.5"}) {
        DataContainer file;
        file.set_string("system.landinggear.emergencyswitch", bad);
        logger.clear();
        loaded.load_state(file);
        EXPECT_EQ(loaded.get_emergency_lever_handle(), 0) << bad;
        EXPECT_EQ(logger.count("system.landinggear.emergencyswitch"), 1) << bad;
    }
    NoEngine none;
    ArrowEmergencyLGExtension lost(sim, none, gear);
    // Two frames but one log entry: the missing pressure source is reported once.
    lost.update(0.1f);
    lost.update(0.1f);
    EXPECT_EQ(logger.count("ArrowEmergencyLGExtension: Cannot load the map provider"), 1);
}

TEST_F(GearWarningTest, SF260Crank)
{
    SF260EmergencyLGExtension crank(sim, gear);
    set_gear(0);
    // With the cover on, pressing the handle does nothing, however often: it stays stowed at 1.
    for (int i = 0; i < 3; ++i) {
        sim.fire(CommandId::sf260_emergency_gear_handle, ISimAdapter::COMMAND_BEGIN);
    }
    crank.update(0.1f);
    EXPECT_FLOAT_EQ(crank.get_handle_stowage_ratio(), 1);
    sim.fire(CommandId::sf260_emergency_gear_handle_cover, ISimAdapter::COMMAND_BEGIN);
    for (int i = 0; i < 10; ++i) {
        crank.update(0.1f);
    }
    EXPECT_FLOAT_EQ(crank.get_handle_cover_removed_ratio(), 1);
    // The first press with the cover off takes the handle out, and the next one turns it. Six
    // frames are enough for it to come out; the bound below also accepts a last step past 0.
    sim.fire(CommandId::sf260_emergency_gear_handle, ISimAdapter::COMMAND_BEGIN);
    for (int i = 0; i < 6; ++i) {
        crank.update(0.1f);
    }
    EXPECT_LE(crank.get_handle_stowage_ratio(), 0);
    // The angle counts down from 360, and 0.5 s brings it to 180, so a turn takes 1 s. In that
    // time the gear gains 1 / 27 of its travel, which makes 27 turns for all of it.
    sim.fire(CommandId::sf260_emergency_gear_handle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(crank.get_handle_rotation_angle(), 360);
    crank.update(0.5f);
    EXPECT_TRUE(crank.is_running());
    EXPECT_FLOAT_EQ(crank.get_value_diff(0.5f), 0.5f / 27);
    EXPECT_FLOAT_EQ(crank.get_handle_rotation_angle(), 180);
    crank.update(0.5f);
    // The turn is used up after the second half second; one more short frame lets the crank come
    // to rest, and it then needs a new press.
    crank.update(0.1f);
    EXPECT_FALSE(crank.is_running());
    // Closing the cover stows the handle.
    sim.fire(CommandId::sf260_emergency_gear_handle_cover, ISimAdapter::COMMAND_BEGIN);
    for (int i = 0; i < 10; ++i) {
        crank.update(0.1f);
    }
    EXPECT_GE(crank.get_handle_stowage_ratio(), 1);
    EXPECT_FLOAT_EQ(crank.get_handle_cover_removed_ratio(), 0);
}

TEST_F(GearWarningTest, GearTips)
{
    BrakingSystem brakes(sim, 1);
    LandingGearOperationTip operation(gear, sim, 140);
    LandingGearOverspeedTip overspeed(gear, sim, 150);
    LandingGearSafeOverspeedTip safe(gear, sim, 140, 120);
    LandingGearSideWindTip side(gear, sim);
    LandingGearRotationTip rotation(gear, brakes, sim);
    auto all = [&] {
        for (IUpdate* tip : std::initializer_list<IUpdate*>{&operation, &overspeed, &safe, &side, &rotation}) {
            tip->update(0.1f);
        }
    };
    // 145 is above the limits of 140 and 120 but below 150, so the overspeed tip has to stay
    // silent.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 145);
    // The setup left the gear fully down, so 0.5 is seen as a gear in motion.
    set_deploy(0.5f);
    // The bank counts by size, not side: -6.0 is enough for the side wind tip, while 5.99 further
    // down is not.
    sim.set_value(DataId::flightmodel_position_true_phi, -6.0);
    all();
    EXPECT_EQ(message_of(operation), "Do not lower or retract the landing gear above 140 KIAS");
    EXPECT_EQ(message_of(overspeed), "");
    EXPECT_EQ(message_of(safe),
              "Even if the maximum operating speed for the landing gear is 140 KIAS, do not operate it above 120 KIAS");
    EXPECT_EQ(message_of(side),
              "Avoid to operate the gear while turning or you may damage the gear doors. Keep the "
              "airplane straight and coordinated while lowering the landing gear.");
    EXPECT_EQ(message_of(rotation), "Remember to tap the brakes before raising the landing gear.");
    EXPECT_EQ(side.get_message_type(), 3);
    // The operation tip goes as the gear stops; the others stay for 20 s.
    set_deploy(1);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 155);
    all();
    EXPECT_EQ(message_of(operation), "");
    EXPECT_NE(message_of(safe), "");
    EXPECT_EQ(message_of(overspeed), "Do not fly faster than 150KIAS with the landing gear extended");
    sim.advance_time(21);
    EXPECT_EQ(message_of(side), "");

    // A new tip is used because the first one has already shown its message.
    LandingGearSideWindTip level(gear, sim);
    set_deploy(0.5f);
    sim.set_value(DataId::flightmodel_position_true_phi, 5.99);
    level.update(0.1f);
    EXPECT_EQ(message_of(level), "");

    // Brakes tapped in the air keep the rotation tip quiet until the next ground contact.
    LandingGearRotationTip tapped(gear, brakes, sim);
    set_deploy(1);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.5);
    // This frame has to run while the brake is on. The tip notices the tap here; after the release
    // below there would be nothing left to see.
    tapped.update(0.1f);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0);
    set_deploy(0.5f);
    tapped.update(0.1f);
    EXPECT_EQ(message_of(tapped), "");
    // Ground contact clears the remembered tap. Back in the air with the gear still at 0.5 and no
    // new tap, the message appears.
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    tapped.update(0.1f);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    tapped.update(0.1f);
    EXPECT_NE(message_of(tapped), "");
}
