/*
 * Checks a command that steps through a list of values at each press, writes the current one to
 * the host and shows a message for a short time. Presses are fired through the fake host, whose
 * stored value, write count and elapsed time are then compared. The handler is registered for the
 * lifetime of the object, so the tests also watch it come and go.
 */
#include <cstring>
#include <memory>

#include "CoreFixture.h"
#include "core/system/SwitchCommand.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

const DataId kSource = DataId::cockpit2_radios_actuators_dme_power;
const CommandId kPress = CommandId::oxy_crew_valve_toggle;

class SwitchCommandTest : public CoreFixture
{
protected:
    // Checks on every call that the returned length matches the text in the buffer; a length of 0
    // means there is no message to show.
    std::string message(const SwitchCommand& command)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = command.get_message(buffer);
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        return length ? std::string(buffer) : std::string();
    }
};

} // namespace

TEST_F(SwitchCommandTest, PressesCycleTheValues)
{
    // The cycle stands at index 0 without writing it, so the first press moves on to index 1 and
    // writes 2, not 1.
    SwitchCommand command(sim, kSource, kPress);
    command.add_value(1);
    command.add_value(2);
    EXPECT_EQ(sim.write_count(kSource), 0); // nothing written at construction
    EXPECT_EQ(command.get_message_type(), 1);

    struct Press {
        ISimAdapter::CommandPhase phase;
        double written;
    };
    // Only the begin phase advances. Holding and releasing leave the value at 2, so five events
    // make three writes.
    const Press presses[] = {
        {ISimAdapter::COMMAND_BEGIN, 2}, {ISimAdapter::COMMAND_CONTINUE, 2}, {ISimAdapter::COMMAND_END, 2},
        {ISimAdapter::COMMAND_BEGIN, 1}, {ISimAdapter::COMMAND_BEGIN, 2},
    };
    for (const auto& p : presses) {
        EXPECT_EQ(sim.fire(kPress, p.phase), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.value(kSource), p.written);
    }
    EXPECT_EQ(sim.write_count(kSource), 3);
}

TEST_F(SwitchCommandTest, MessageShowsForFiveSeconds)
{
    SwitchCommand command(sim, kSource, kPress);
    command.add_value(1);
    command.add_value(2);
    EXPECT_EQ(message(command), ""); // no format yet
    command.set_message("DME Source switched to NAV%d");

    // Within five seconds of the host's start, before any press: the value at index 0.
    sim.set_elapsed_time(4.9);
    EXPECT_EQ(message(command), "DME Source switched to NAV1");
    sim.set_elapsed_time(5.0);
    EXPECT_EQ(message(command), "");

    sim.set_elapsed_time(100);
    sim.fire(kPress, ISimAdapter::COMMAND_BEGIN);
    // The five seconds count again from the press at 100, so 104.9 is still inside and 105.1 is
    // not.
    sim.set_elapsed_time(104.9);
    EXPECT_EQ(message(command), "DME Source switched to NAV2");
    sim.set_elapsed_time(105.1);
    EXPECT_EQ(message(command), "");
}

TEST_F(SwitchCommandTest, SingleValueAndEmptyCycle)
{
    SwitchCommand single(sim, kSource, kPress);
    // With one value the step wraps straight back to index 0, so each press writes 7 again.
    single.add_value(7);
    sim.fire(kPress, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(sim.value(kSource), 7);

    const DataId other = DataId::cockpit2_radios_actuators_dme_frequency_hz;
    // single is still alive and listens to the same command, so the press below reaches both. The
    // separate data id keeps its writes out of the count for the empty one.
    SwitchCommand empty(sim, other, kPress);
    empty.set_message("Value %d");
    EXPECT_EQ(sim.fire(kPress, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(sim.write_count(other), 0);
    // A format is set, but with no value to put into it the message stays empty.
    EXPECT_EQ(message(empty), "");
}

TEST_F(SwitchCommandTest, HandlerLeavesWithTheCommand)
{
    // Compared with a starting count rather than 0, so the test does not depend on other handlers
    // for this command.
    const int before = sim.handler_count(kPress);
    {
        SwitchCommand command(sim, kSource, kPress);
        EXPECT_EQ(sim.handler_count(kPress), before + 1);
    }
    EXPECT_EQ(sim.handler_count(kPress), before);

    // A command the host does not know never sees a press.
    sim.set_command_exists(kPress, false);
    SwitchCommand unknown(sim, kSource, kPress);
    unknown.add_value(1);
    unknown.add_value(2);
    EXPECT_NE(sim.fire(kPress, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(sim.write_count(kSource), 0);
}
