/*
 * Checks the KR87Adf radio through the simulated host: tuning, power, needle, timers, drawing and
 * saved state. Tests act through commands, knob writes and setters, let time pass with run, and
 * then look at the host values or at the text captured by render. The right-hand window is the
 * shared thread, because it decides what the knobs tune and what the flip command does: 0 shows
 * the standby frequency, 1 the flight timer and 2 the elapsed timer. A running unit starts with
 * the flight timer, so tests that tune the standby frequency press flip first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PanelFixture.h"
#include "avionics/KR87Adf.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mActive = DataId::cockpit2_radios_actuators_adf1_frequency_hz;
const DataId mStandby = DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz;
const DataId mPower = DataId::cockpit2_radios_actuators_adf1_power;
const DataId mBearing = DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg;
const CommandId mFlip = CommandId::radios_adf1_standy_flip;
const CommandId mFltEt = CommandId::kr87_1_command_5;
const CommandId mSetRst = CommandId::kr87_1_command_6;
const int mX = 50;
const int mY = 300;

class KR87Test : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        sim.set_value(mActive, 350);
        sim.set_value(mStandby, 1750);
        adf.reset(new KR87Adf(sim, bus, 1, mX, mY, 700, 60));
    }
    void run(float seconds, float dt = 0.05f)
    {
        // Steps of 0.05 are not exact in binary, and the 1e-4 margin keeps the rounding error from
        // adding a frame. Long runs pass a coarser dt to save updates.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            adf->update(dt);
        }
    }
    // Press and release with no frame in between; the radio acts within the command itself, so the
    // result can be read at once.
    void press(CommandId id)
    {
        sim.fire(id, ISimAdapter::COMMAND_BEGIN);
        sim.fire(id, ISimAdapter::COMMAND_END);
    }
    // Writes relative to the current position, so the value changes even when several steps follow
    // each other without an update.
    void large(int step) { adf->set_large_knob_value(adf->get_large_knob_value() + step); }
    void small(int step) { adf->set_small_knob_value(adf->get_small_knob_value() + step); }
    bool digits(const std::string& text, int x, int y)
    {
        return wrote("font/digital_red", 38, 0.75f, text, x, y, -1.0f);
    }
    bool legend(const std::string& text, int x, int y) { return wrote("font/arial_red", -1, 0.3f, text, x, y, -1.0f); }

    // Must stay above adf: members are destroyed in reverse order, and the unit is built on this
    // object.
    Ratio bus{1.0f};
    std::unique_ptr<KR87Adf> adf;
};

// Every knob changes its own digits without carrying into the next. The large knob turns the
// hundreds from 1 to 17, the small one the tens, or the units when pulled.
TEST_F(KR87Test, KnobsStepTheirDigitAndWrap)
{
    const struct {
        int from;
        bool large;
        bool pulled;
        int step;
        // Up from 1750 the hundreds go from 17 back to 1, giving 150. Up from 395 the tens go from
        // 9 to 0 and the hundreds stay, giving 305. Pulled, 399 becomes 390.
        int to;
    } cases[] = {
        {1750, true, false, 1, 150}, {150, true, false, -1, 1750}, {250, true, false, -1, 150},
        {395, false, false, 1, 305}, {305, false, false, -1, 395}, {399, false, true, 1, 390},
        {390, false, true, -1, 399},
    };
    run(0.1f);
    press(mFlip); // from FLT to FRQ: the knobs tune the standby frequency
    for (const auto& c : cases) {
        sim.set_value(mStandby, c.from);
        adf->set_knob_pull(c.pulled);
        // The second case writes 0 after the first wrote 1 and still steps down, so the direction
        // comes from the change and not from the sign of the position.
        c.large ? large(c.step) : small(c.step);
        EXPECT_EQ(sim.value(mStandby), c.to) << c.from;
    }
    EXPECT_EQ(sim.value(mActive), 350);
    run(0.6f);
    EXPECT_EQ(adf->get_large_knob_value(), 0);
    EXPECT_EQ(adf->get_small_knob_value(), 0);
}

// The first flip merely leaves the timer and shows the standby frequency; the exchange takes a
// second flip.
TEST_F(KR87Test, FrqBringsTheStandbyBackThenSwaps)
{
    run(0.1f);
    ASSERT_EQ(adf->get_right_display(), 1);
    adf->set_knob_pull(false);
    small(1);
    EXPECT_EQ(sim.value(mActive), 360) << "with FLT shown the knobs tune the active frequency";
    EXPECT_EQ(sim.fire(mFlip, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FLOAT_EQ(adf->get_swap_button_press_ratio(), 1.0f);
    EXPECT_EQ(sim.fire(mFlip, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(adf->get_right_display(), 0);
    EXPECT_EQ(sim.value(mActive), 360) << "no exchange yet";
    press(mFlip);
    EXPECT_EQ(sim.value(mActive), 1750);
    EXPECT_EQ(sim.value(mStandby), 360);

    adf->set_visible(false);
    // Hidden, the flip belongs to the host's own radio, so the unit must let it through and leave
    // both frequencies alone.
    EXPECT_EQ(sim.fire(mFlip, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_CONTINUE_HOST);
    EXPECT_EQ(sim.value(mActive), 1750);
    press(mFltEt);
    EXPECT_EQ(adf->get_right_display(), 1) << "own commands act while hidden";
}

TEST_F(KR87Test, PowerByVolumeAndModes)
{
    const struct {
        // The radio is on from 0.1 upwards, with the limit included, and off at 0.09.
        float volume;
        bool adf;
        bool bfo;
        // Value written to the host: 0 off, 1 with ADF out, 2 with ADF in, and 3 with BFO in,
        // whatever ADF is.
        int power;
    } cases[] = {
        {0.1f, true, false, 2}, {0.09f, true, false, 0}, {1.0f, false, false, 1},
        {1.0f, false, true, 3}, {1.0f, true, true, 3},
    };
    for (const auto& c : cases) {
        // A new unit for each case, because the buttons toggle: it starts with ADF in and BFO out.
        // The fixture's unit is not updated meanwhile, so it cannot overwrite the power value.
        KR87Adf unit(sim, bus, 1, 0, 0, 700, 60);
        unit.set_volume(c.volume);
        if (!c.adf) {
            unit.toggle_adf();
        }
        if (c.bfo) {
            unit.toggle_bfo();
        }
        unit.update(0.05f);
        EXPECT_EQ(sim.value(mPower), c.power) << c.volume << " adf " << c.adf << " bfo " << c.bfo;
        EXPECT_EQ(unit.is_on(), c.power > 0);
    }
    adf->set_volume(0.1f);
    sim.fire(CommandId::kr87_1_command_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(adf->get_volume(), 0.0f);
}

// 90 is the parking position. The needle takes the host's bearing after 2 s of powered ADF mode,
// which the runs of 1.9 s and 0.2 s bracket.
TEST_F(KR87Test, NeedleParksUntilTwoSecondsInAdfMode)
{
    sim.set_value(mBearing, 37.0);
    EXPECT_FLOAT_EQ(adf->get_valueprovider_value(), 90.0f);
    run(1.9f);
    EXPECT_FLOAT_EQ(adf->get_valueprovider_value(), 90.0f);
    run(0.2f);
    EXPECT_FLOAT_EQ(adf->get_valueprovider_value(), 37.0f);
    adf->toggle_adf();
    run(0.05f);
    EXPECT_FLOAT_EQ(adf->get_valueprovider_value(), 90.0f) << "ANT mode";
    EXPECT_EQ(sim.value(mPower), 1.0);
    adf->toggle_adf();
    // A failure loaded from the saved state parks the needle as ANT mode does, but also takes the
    // host radio's power to 0, where ANT leaves it at 1.
    state.set_bool("system.avionics.adf1.isfailing", true);
    adf->load_state(state);
    run(0.05f);
    EXPECT_FLOAT_EQ(adf->get_valueprovider_value(), 90.0f) << "failing";
    EXPECT_EQ(sim.value(mPower), 0.0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_adf1), 6.0);
}

TEST_F(KR87Test, TimersAndTheirReadout)
{
    run(0.1f);
    press(mFltEt);
    EXPECT_EQ(adf->get_right_display(), 2);
    // Restarts the elapsed timer at 0, so the 0.1 s of warm-up does not count.
    press(mSetRst);
    run(75.0f, 0.5f);
    render(2);
    EXPECT_TRUE(digits(" 115", mX + 470, mY - 20)) << "75 s: 1 min 15 s";
    EXPECT_TRUE(digits(":", mX + 515, mY - 20));
    EXPECT_TRUE(legend("ET", mX + 642, mY - 51));
    // 75 + 3825 = 3900 s, or 65 minutes. Past the hour the readout changes from minutes and
    // seconds to hours and minutes, hence 105.
    run(3825.0f, 1.0f);
    render(2);
    EXPECT_TRUE(digits(" 105", mX + 470, mY - 20)) << "1 h 5 min";
    press(mSetRst);
    run(0.5f);
    render(2);
    EXPECT_TRUE(digits("  00", mX + 470, mY - 20));
    press(mFltEt);
    render(2);
    EXPECT_TRUE(legend("FLT", mX + 630, mY - 25));
    // The flight timer has 0.1 + 3900 + 0.5 s by now, still 1 h 5 min, so resetting the elapsed
    // timer left it alone.
    EXPECT_TRUE(digits(" 105", mX + 470, mY - 20)) << "the flight timer kept running";

    adf->set_volume(0.0f);
    // The unit needs a frame with the volume at 0 to notice that it was switched off; without it
    // the timers would run on.
    run(0.1f);
    adf->set_volume(1.0f);
    run(0.7f);
    render(2);
    EXPECT_EQ(glyph_count(), 0) << "lights 0.8 s after power-up";
    run(0.2f);
    render(2);
    EXPECT_TRUE(digits("  00", mX + 470, mY - 20)) << "switching off reset the timers";
    EXPECT_TRUE(digits(" 350", mX + 220, mY - 20));
    EXPECT_TRUE(legend("ADF", mX + 75, mY - 51));
}

TEST_F(KR87Test, UnlitFaceAndStateRoundTrip)
{
    // No update has run yet, so this is the dark unit: the first pass draws the faint segments and
    // the second draws nothing.
    render(1);
    EXPECT_TRUE(has_rect(mX, mY, mX + 700, mY - 63));
    EXPECT_TRUE(wrote("font/digital_red", 38, 0.75f, "1888", mX + 220, mY - 20, 0.12f));
    EXPECT_TRUE(wrote("font/arial_red", -1, 0.3f, "BFO", mX + 380, mY - 25, 0.12f));
    render(2);
    EXPECT_EQ(glyph_count(), 0);

    // Both buttons move away from where a new unit starts, so a load that did nothing would fail
    // the checks below.
    adf->toggle_bfo();
    adf->toggle_adf();
    adf->set_knob_pull(true);
    adf->set_volume(0.6f);
    adf->save_state(state);
    // Built with the same unit number, since the state keys contain it.
    KR87Adf loaded(sim, bus, 1, mX, mY, 700, 60);
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_bfo_button_press_ratio(), 1.0f) << "no travel after a load";
    EXPECT_FLOAT_EQ(loaded.get_adf_button_press_ratio(), 0.0f);
    EXPECT_TRUE(loaded.get_knob_pull());
    EXPECT_FLOAT_EQ(loaded.get_volume(), 0.6f);
    EXPECT_TRUE(state.has_key("system.avionics.adf1.actfreq"));
}

} // namespace
} // namespace ZYR::AvionicsTest
