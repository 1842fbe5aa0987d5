/*
 * Drives the avionics master, with a radio and a marker attached, against a fake host. On update()
 * the bus, the emergency source and the switch decide whether the host's avionics power item
 * becomes 1 or 0, and the switch and power sounds are played. Command handlers are in place from
 * on_enable() until on_disable(), and with a master switch their effect reaches the host at the
 * next update(). Passive mode turns the direction round: the switch then follows the host.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AvionicsFixture.h"
#include "avionics/Avionics.h"
#include "avionics/ComRadio.h"
#include "avionics/Marker.h"
#include "core/ISystemVisitor.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mPowerOn = DataId::cockpit2_switches_avionics_power_on;
const DataId mCom1Power = DataId::cockpit2_radios_actuators_com1_power;

// The radio and the marker exist before SetUp() runs, so the master built there can take them as
// components. It is given bus once and sees later writes to bus.value.
class AvionicsMasterTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        sim.set_value(DataId::operation_sound_radio_volume_ratio, 0.8);
        // After the fixture's sound folder, which the click's path comes from.
        master.reset(new Avionics(sim, bus));
        master->add_component(com);
        master->add_component(marker);
    }

    Ratio bus{1.0f};
    std::unique_ptr<Avionics> master;
    ComRadio com{sim, 1};
    Marker marker{sim};
};

// Joins the visits into one string, A for the master and then the components' names, so a single
// comparison checks both who was visited and in what order.
struct CountingVisitor : ISystemVisitor {
    void visit(Avionics&) override { order += "A"; }
    void visit(AvionicsComponent& component) override { order += component.name(); }
    std::string order;
};

// Bus power counts only with the switch on, while the emergency source works with the switch off
// and a dead bus. The master's own ratio is 0 or 1, so an emergency source of 0.5 still gives 1.
TEST_F(AvionicsMasterTest, PowerRule)
{
    Ratio emergency(0.0f);
    master->set_emergency_power_source(emergency);
    const struct {
        float bus;
        bool on;
        float emergency;
        int written;
    } cases[] = {{1.0f, true, 0.0f, 1}, {0.0f, true, 0.0f, 0}, {1.0f, false, 0.0f, 0}, {0.0f, false, 0.5f, 1}};
    for (const auto& c : cases) {
        bus.value = c.bus;
        emergency.value = c.emergency;
        master->set_switch(c.on);
        // The radio's own power is set again for each case, so that whether it runs depends on the
        // master alone.
        sim.set_value(mCom1Power, 1);
        master->update(0.1f);
        EXPECT_EQ(sim.value(mPowerOn), c.written) << c.bus << c.on << c.emergency;
        EXPECT_EQ(master->is_running(), c.written == 1 && (c.bus > 0.0f || c.emergency > 0.0f));
        EXPECT_EQ(com.is_running(), c.written == 1);
        EXPECT_EQ(master->get_ratioprovider_value(), master->is_running() ? 1.0f : 0.0f);
    }
}

// Toggling acts on the begin phase alone, or a held button would flip the switch on each frame.
// The other phases still return COMMAND_HANDLED, which keeps the host from acting on them too. An
// end phase by itself changes nothing.
TEST_F(AvionicsMasterTest, CommandsAreConsumedAndActOnTheirPhases)
{
    master->on_enable();
    EXPECT_EQ(sim.fire(CommandId::systems_avionics_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_TRUE(master->is_switch_on());
    for (ISimAdapter::CommandPhase phase : {ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
        EXPECT_EQ(sim.fire(CommandId::systems_avionics_toggle, phase), ISimAdapter::COMMAND_HANDLED);
    }
    EXPECT_TRUE(master->is_switch_on());
    // A press sent once (begin and end only) still acts.
    EXPECT_EQ(sim.fire(CommandId::systems_avionics_off, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FALSE(master->is_switch_on());
    EXPECT_EQ(sim.fire(CommandId::systems_avionics_on, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FALSE(master->is_switch_on());
    sim.press(CommandId::systems_avionics_on, 3);
    EXPECT_TRUE(master->is_switch_on());
    // With a master switch the next update derives the host item.
    EXPECT_EQ(sim.value(mPowerOn), 0.0);
    master->update(0.1f);
    EXPECT_EQ(sim.value(mPowerOn), 1.0);
    master->on_disable();
    EXPECT_EQ(sim.handler_count(CommandId::systems_avionics_toggle), 0);
    EXPECT_EQ(sim.handler_count(CommandId::systems_avionics_on), 0);
    EXPECT_EQ(sim.handler_count(CommandId::systems_avionics_off), 0);
}

// With no master switch a dead bus does not matter: update() keeps writing 1. The off command
// clears the host's avionics power and the radio's power at once, but the next update() restores
// the avionics power. Off acts on a continue phase here, unlike toggle.
TEST_F(AvionicsMasterTest, WithoutMasterSwitchPowerIsAlwaysOn)
{
    master->set_has_master(false);
    master->on_enable();
    bus.value = 0.0f;
    master->update(0.1f);
    EXPECT_EQ(sim.value(mPowerOn), 1.0);
    EXPECT_TRUE(master->is_switch_on());
    sim.set_value(mCom1Power, 1);
    sim.fire(CommandId::systems_avionics_off, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_EQ(sim.value(mPowerOn), 0.0);
    EXPECT_EQ(sim.value(mCom1Power), 0.0);
    master->update(0.1f);
    EXPECT_EQ(sim.value(mPowerOn), 1.0);
    EXPECT_TRUE(sounds.records.empty());
    master->on_disable();
}

TEST_F(AvionicsMasterTest, PassiveModeLeavesTheHostAlone)
{
    master->enable_passive_mode();
    master->on_enable();
    EXPECT_EQ(sim.handler_count(CommandId::systems_avionics_toggle), 0);
    // With no handler registered, the host is left to carry out the command itself.
    EXPECT_EQ(sim.fire(CommandId::systems_avionics_on, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_CONTINUE_HOST);
    sim.set_value(mPowerOn, 1);
    const int writes = sim.write_count(mPowerOn);
    master->update(0.1f);
    EXPECT_TRUE(master->is_switch_on());
    sim.set_value(mPowerOn, 0);
    master->update(0.1f);
    EXPECT_FALSE(master->is_switch_on());
    EXPECT_EQ(sim.write_count(mPowerOn), writes);
    master->on_disable();
}

TEST_F(AvionicsMasterTest, PowerSoundsOnEdgesAndNotWhilePaused)
{
    master->set_position(1.0f, 2.0f, 3.0f);
    master->set_switch(true);
    master->update(0.1f);
    ZYRTest::SoundRecord& up = sounds.last("avionics_on.wav");
    ZYRTest::SoundRecord& down = sounds.last("avionics_off.wav");
    EXPECT_EQ(up.equalizer, EQUALIZER_INTERNAL);
    EXPECT_EQ(up.rolloff_factor, 3.0f);
    EXPECT_EQ(up.plays, 1);
    EXPECT_FLOAT_EQ(up.gain, 0.4f);
    ZYRTest::SoundRecord& click = sounds.last("avionics_click.wav");
    EXPECT_EQ(click.plays, 1);
    EXPECT_EQ(click.rolloff_factor, 3.0f);
    // Marks the click as finished by hand, as the fake does not play anything to its end.
    click.playing = false;
    master->update(0.1f);
    EXPECT_EQ(up.plays, 1);
    sim.set_paused(true);
    // The switch moves during the pause, and the power-down sound is held back but not lost: the
    // first update() after the pause still finds the change and plays it.
    master->set_switch(false);
    master->update(0.1f);
    EXPECT_EQ(up.gain, 0.0f);
    EXPECT_EQ(down.plays, 0);
    sim.set_paused(false);
    master->update(0.1f);
    EXPECT_EQ(down.plays, 1);
    master->update(0.1f);
    // The click falls to its lower pitch when switched off.
    EXPECT_EQ(click.plays, 2);
    EXPECT_LT(click.pitch, 1.0f);
    master->on_disable();
    EXPECT_TRUE(up.deleted);
    EXPECT_TRUE(down.deleted);
}

TEST_F(AvionicsMasterTest, StateRoundTripAndRunningEngineTurnsMasterOn)
{
    master->set_switch(true);
    sim.set_value(DataId::cockpit2_electrical_cross_tie, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_com1_frequency_hz_833, 121500);
    master->save_state(state);
    EXPECT_EQ(state.get_int("system.avionics.switch"), 1);
    EXPECT_EQ(state.get_int("system.avionics.crosstie"), 1);
    EXPECT_EQ(state.get_int("system.avionics.com1.actfreq"), 121500);

    Avionics loaded(sim, bus);
    // Given the same number as the saved radio, so that it looks under the same com1 keys.
    ComRadio com2(sim, 1);
    loaded.add_component(com2);
    // The host items are changed between saving and loading, so finding the old values again
    // proves that load_state() wrote them back.
    sim.set_value(DataId::cockpit2_electrical_cross_tie, 0);
    sim.set_value(DataId::cockpit2_radios_actuators_com1_frequency_hz_833, 118000);
    loaded.load_state(state);
    EXPECT_TRUE(loaded.is_switch_on());
    EXPECT_EQ(sim.value(DataId::cockpit2_electrical_cross_tie), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com1_frequency_hz_833), 121500.0);

    state.set_int("system.avionics.switch", 0);
    loaded.load_state(state);
    EXPECT_FALSE(loaded.is_switch_on());
    // The saved switch is still 0, so only the running engines can have turned the master on.
    set_engines(2, 2);
    loaded.load_state(state);
    EXPECT_TRUE(loaded.is_switch_on());
}

TEST_F(AvionicsMasterTest, HiddenComponentsAreSavedButNotUpdatedOrVisited)
{
    CoreTest::FixedFailure failure("broken");
    marker.add_failure(failure);
    failure.failing = true;
    set_damages(true);
    // Hidden after its failure is already active, so the missing write comes from the skipped
    // update and not from a lack of failures. Once visible again, one update() passes the failure
    // on to the host as 6.
    marker.set_visible(false);
    master->update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::operation_failures_rel_marker), 0);
    CountingVisitor visitor;
    master->accept(visitor);
    EXPECT_EQ(visitor.order, "ACommunication Radio 1");
    marker.set_visible(true);
    master->update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_marker), 6.0);
    // Reaches the components through the master: the marker's host item goes back to 0 and the
    // marker itself stops failing, without another update().
    master->overhaul();
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_marker), 0.0);
    EXPECT_FALSE(marker.is_failing());
}

} // namespace
} // namespace ZYR::AvionicsTest
