/*
 * Checks the stall warnings, the dataref switches, the knobs and the belts against a fake host.
 * Sensor values are written to the host, the object under test is updated, and its level, light,
 * sound or press ratio is read back. Commands are fired through the host, whose return value tells
 * whether it still carries them out itself. The switches are also taken through saving and
 * loading, where the stored number is an index into their list and not the value at it.
 */
#include <string>

#include "AirframeFixture.h"
#include "airframe/Belts.h"
#include "airframe/CessnaPneumaticStallWarning.h"
#include "airframe/DragKnob.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/IntDatarefSwitch.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "airframe/PressKnob.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kAoa = DataId::flightmodel2_misc_aoa_angle_degrees;
const DataId kFlaps = DataId::flightmodel2_controls_flap_handle_deploy_ratio;

class SwitchesStallTest : public AirframeFixture
{
protected:
    // Fast enough for the stall warnings to work, since they stay off at low airspeed; tests of
    // that limit lower it themselves.
    SwitchesStallTest() { sim.set_value(DataId::flightmodel_position_indicated_airspeed, 60); }
};

} // namespace

TEST_F(SwitchesStallTest, PneumaticHornStagesMoveWithTheFlaps)
{
    CessnaPneumaticStallWarning horn(sim, 14, 18, 12, 16);
    struct Case {
        float flaps, aoa;
        int level;
    };
    // The range is 14 to 18 with flaps up and 12 to 16 with flaps fully down, and it is
    // interpolated between them: at half flaps it is 13 to 17. Level 1 is expected at the start of
    // the range and level 2 at its middle, for instance 16 with flaps up and 15 at half flaps.
    const Case cases[] = {{0, 13.9f, 0}, {0, 14, 1}, {0, 16, 2}, {1, 12, 1}, {1, 14, 2}, {0.5f, 13, 1}, {0.5f, 15, 2}};
    for (const Case& c : cases) {
        sim.set_value(kFlaps, c.flaps);
        sim.set_value(kAoa, c.aoa);
        for (int i = 0; i < 5; ++i) {
            horn.update(0.05f);
        }
        EXPECT_EQ(horn.get_level(), c.level) << c.flaps << " " << c.aoa;
    }
    // An angle of 20 is beyond the range at any flap setting, so the levels below depend on
    // airspeed and view alone.
    sim.set_value(kAoa, 20);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 30);
    horn.update(0.05f);
    EXPECT_EQ(horn.get_level(), 0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 35);
    horn.update(0.05f);
    EXPECT_EQ(horn.get_level(), 2);
    // An outside view silences the horn although angle and airspeed still call for level 2.
    sim.set_value(DataId::graphics_view_view_is_external, 1);
    horn.update(0.05f);
    EXPECT_EQ(horn.get_level(), 0);
}

TEST_F(SwitchesStallTest, LowHornFadesInAndOut)
{
    CessnaPneumaticStallWarning horn(sim, 14, 18, 12, 16);
    sim.set_value(kAoa, 15);
    horn.update(0.05f);
    ZYRTest::FakeSound* low = sounds.find("cessna_stall_horn_low.wav");
    ASSERT_NE(low, nullptr);
    // One 0.05 s update gives half the gain, so the full fade takes 0.1 s. The third update below
    // shows that the gain stops at 1.
    EXPECT_FLOAT_EQ(low->gain, 0.5f);
    horn.update(0.05f);
    horn.update(0.05f);
    EXPECT_FLOAT_EQ(low->gain, 1);
    sim.set_value(kAoa, 5);
    horn.update(0.05f);
    horn.update(0.05f);
    // The sound keeps playing while it fades out and is stopped on the third update after the
    // angle drops.
    EXPECT_TRUE(low->playing);
    horn.update(0.05f);
    EXPECT_FALSE(low->playing);
}

TEST_F(SwitchesStallTest, ElectricWarningLightSoundAndTest)
{
    ElectricStallWarning warning(sim, 15);
    EXPECT_EQ(sim.published_name(CommandId::stall_warning_light_test), "tavermond/zyr/stallwarning/test_light");
    sim.set_value(kAoa, 16);
    warning.update(0.1f);
    ZYRTest::FakeSound* sound = sounds.find("stall_warning.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(warning.is_light_on() && sound->playing && warning.is_running());
    EXPECT_FLOAT_EQ(warning.get_light_ratioprovider().get_ratioprovider_value(), 1);
    sim.set_value(kAoa, 10);
    warning.update(0.1f);
    EXPECT_FALSE(warning.is_light_on() || sound->playing);
    // Running means that the warning has power, not that it is warning at the moment.
    EXPECT_TRUE(warning.is_running());
    sim.set_value(kAoa, 16);
    // The angle of 16 is above the limit of 15, so the low airspeed alone keeps the light off.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 15);
    warning.update(0.1f);
    EXPECT_FALSE(warning.is_light_on());

    EXPECT_EQ(sim.fire(CommandId::stall_warning_light_test, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    warning.update(0.1f);
    EXPECT_TRUE(warning.is_light_on());
    // The test button lights the lamp without sounding the warning.
    EXPECT_FALSE(sound->playing);
    EXPECT_FLOAT_EQ(warning.get_test_press_ratio(), 1);
    RatioProvider power;
    // A newly made provider supplies no power. The test button is still held, as no end of the
    // command was fired, and yet the light must go out.
    warning.set_power_source(power);
    warning.update(0.1f);
    EXPECT_FALSE(warning.is_light_on() || warning.is_running());
}

TEST_F(SwitchesStallTest, IntDatarefSwitchCyclesAndKeepsItsIndex)
{
    IntDatarefSwitch panel(sim, "Panel", "switch.panel", DataId::asdg_panel_type);
    panel.update(0.1f);
    EXPECT_EQ(sim.value(DataId::asdg_panel_type), 0);
    sim.set_active(DataId::asdg_panel_type, true);
    // The values differ from their indices 0, 1 and 2, so a mix-up of index and value would show.
    for (auto [name, value] : {std::pair<const char*, int>{"A", 2}, {"B", 5}, {"C", 9}}) {
        panel.add_name_value(name, value);
    }
    panel.next();
    panel.next();
    // The switch starts at A, so the third step wraps from C back to it.
    panel.next();
    panel.update(0.1f);
    EXPECT_EQ(sim.value(DataId::asdg_panel_type), 2);
    EXPECT_STREQ(panel.get_current_name(), "A");
    DataContainer file;
    // Index 7 is outside the three entries. The switch then reports value 0 and an empty name, and
    // the next step lands on the first entry.
    file.set_int("switch.panel", 7);
    panel.load_state(file);
    EXPECT_EQ(panel.get_current_value(), 0);
    EXPECT_STREQ(panel.get_current_name(), "");
    panel.next();
    EXPECT_EQ(panel.get_current_value(), 2);
    DataContainer saved;
    panel.save_state(saved);
    // The saved number is the index 0, although the value there is 2.
    EXPECT_EQ(saved.get_int("switch.panel"), 0);
}

TEST_F(SwitchesStallTest, ManualSwitchValuesAndCallback)
{
    ManualIntDatarefSwitch seat(sim, "Seat", "switch.seat", "tavermond/zyr/seat");
    // With no entries this is the result a caller gets, so it must not be taken for a real value.
    EXPECT_EQ(seat.get_max_value(), -100000);
    seat.add_name_value("Left", 0);
    // The two floats are what the entry reports when it is not selected and when it is. An entry
    // added without them reports 0 and 1.
    seat.add_name_value("Right", 1, 0.2f, 0.8f);
    std::string calls;
    seat.set_onchange_callback(
        [&calls](int index, int value) { calls += std::to_string(index) + ":" + std::to_string(value) + ";"; });
    seat.next();
    EXPECT_EQ(calls, "1:1;");
    EXPECT_FLOAT_EQ(seat.get_current_float_value(1), 0.8f);
    EXPECT_FLOAT_EQ(seat.get_current_float_value(0), 0);
    seat.next();
    EXPECT_FLOAT_EQ(seat.get_current_float_value(1), 0.2f);
    EXPECT_FLOAT_EQ(seat.get_current_float_value(0), 1);
    EXPECT_EQ(seat.get_max_value(), 1);

    DataContainer file;
    file.set_int("switch.seat", 1);
    seat.set_save_state(false);
    DataContainer none;
    seat.save_state(none);
    EXPECT_EQ(none.size(), 0u);
    // With saving switched off, loading is skipped too: the position stays and the callback is not
    // called.
    seat.load_state(file);
    EXPECT_EQ(calls, "1:1;0:0;");
    seat.set_save_state(true);
    seat.load_state(file);
    // A loaded position reaches the callback just as a step by next() does.
    EXPECT_EQ(calls, "1:1;0:0;1:1;");
}

TEST_F(SwitchesStallTest, KnobsAndBelts)
{
    PressKnob press(sim, CommandId::transponder_transponder_ident, "knobs/ident");
    EXPECT_EQ(sim.fire(CommandId::transponder_transponder_ident, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_CONTINUE_HOST);
    sim.fire(CommandId::transponder_transponder_ident, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_FLOAT_EQ(press.get_press_ratio(), 1);
    sim.fire(CommandId::transponder_transponder_ident, ISimAdapter::COMMAND_END);
    EXPECT_FLOAT_EQ(press.get_press_ratio(), 0);

    DragKnob knob(sim, CommandId::egt_ref_needle_up, CommandId::egt_ref_needle_down, "knobs/egt");
    struct Case {
        float set, value;
        int ups, downs;
    };
    // Values are rounded to the nearest whole number, and the command counts add up over the rows.
    // A change sends one command whatever its size: 3 to -1 is a single down. Setting -1.2 rounds
    // to the -1 already there and sends nothing.
    const Case cases[] = {{3.4f, 3, 1, 0}, {-0.6f, -1, 1, 1}, {-1.2f, -1, 1, 1}, {2.2f, 2, 2, 1}};
    for (const Case& c : cases) {
        knob.set_knob_value(c.set);
        EXPECT_FLOAT_EQ(knob.get_knob_value(), c.value) << c.set;
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::egt_ref_needle_up), c.ups) << c.set;
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::egt_ref_needle_down), c.downs) << c.set;
    }
    knob.set_knob_value(75);
    knob.update(0.1f);
    EXPECT_FLOAT_EQ(knob.get_knob_value(), 75);
    // The value is brought back into range only after the knob has been left alone for a while.
    // Then 75 becomes 3 and -75 becomes -3, so the sign is kept.
    sim.advance_time(0.6);
    knob.update(0.1f);
    EXPECT_FLOAT_EQ(knob.get_knob_value(), 3);
    knob.set_knob_value(-75);
    sim.advance_time(0.6);
    knob.update(0.1f);
    EXPECT_FLOAT_EQ(knob.get_knob_value(), -3);

    Belts belts(sim);
    EXPECT_FLOAT_EQ(belts.get_belt_strength_ratio(), 1);
    belts.set_belt_strength_ratio(0.3f);
    // Belts do not count as running, whatever their strength ratio.
    EXPECT_FALSE(belts.is_running());
}
