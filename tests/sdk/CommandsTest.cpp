#include "HostFixture.h"
#include "XPLMUtilities.h"

#include <string>
#include <vector>

namespace {

class CommandsTest : public HostFixture
{};

// A handler that records its calls and answers what it was told.
struct Recorder {
    std::string name;
    int answer = 1;
    // Belongs to the test and is shared by its recorders, so that calls of different handlers fall
    // into one order.
    std::vector<std::string>* calls = nullptr;
};

int record(XPLMCommandRef, XPLMCommandPhase phase, void* ref)
{
    auto* r = static_cast<Recorder*>(ref);
    r->calls->push_back(r->name + std::to_string(phase));
    return r->answer;
}

TEST_F(CommandsTest, BeforeHandlersDecideWhetherTheHostAndTheAfterHandlersRun)
{
    struct Case {
        int first_answer, second_answer;
        std::vector<std::string> expected; // calls for one XPLMCommandOnce
        int default_runs;                  // of the begin phase
    };
    // If b answers 0, both before handlers have run but the host and the after handler are left
    // out. If a answers 0, b is not reached either. The end phase is still delivered after a
    // refused begin, hence the "a2".
    const Case cases[] = {
        {1, 1, {"a0", "b0", "after0", "a2", "b2", "after2"}, 1},
        {1, 0, {"a0", "b0", "a2", "b2"}, 0},
        {0, 1, {"a0", "a2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first_answer << c.second_answer);
        host().reset();
        std::vector<std::string> calls;
        Recorder a{"a", c.first_answer, &calls}, b{"b", c.second_answer, &calls}, after{"after", 0, &calls};
        XPLMCommandRef command = XPLMFindCommand("sim/time/pause_toggle");
        if (command == nullptr) {
            command = XPLMCreateCommand("sim/time/pause_toggle", "Pause");
        }
        // Registered after first, so the order shows the before/after split.
        XPLMRegisterCommandHandler(command, record, 0, &after);
        XPLMRegisterCommandHandler(command, record, 1, &a);
        XPLMRegisterCommandHandler(command, record, 1, &b);
        XPLMCommandOnce(command);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(host().default_runs("sim/time/pause_toggle", xplm_CommandBegin), c.default_runs);
    }
}

TEST_F(CommandsTest, HeldCommandsContinueEveryFrameUntilTheirEnd)
{
    std::vector<std::string> calls;
    Recorder r{"h", 1, &calls};
    XPLMCommandRef command = XPLMCreateCommand("test/held", "Held");
    XPLMRegisterCommandHandler(command, record, 1, &r);
    EXPECT_TRUE(host().command_begin("test/held"));
    host().run_frames(3);
    EXPECT_TRUE(host().command_end("test/held"));
    host().run_frames(2);
    // Three frames between begin and end give three continues, and the two frames after the end
    // give none.
    EXPECT_EQ(calls, (std::vector<std::string>{"h0", "h1", "h1", "h1", "h2"}));
    EXPECT_EQ(host().default_runs("test/held", xplm_CommandContinue), 3);
    XPLMCommandEnd(command); // an end without a begin changes nothing
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_FALSE(host().command_once("test/none"));
}

XPLMCommandRef mCommand = nullptr;
// The handler's one ref already carries its own Recorder, so the other one is reached through
// here.
Recorder* mOther = nullptr;

int remove_self_and_other(XPLMCommandRef, XPLMCommandPhase phase, void* ref)
{
    static_cast<Recorder*>(ref)->calls->push_back("self" + std::to_string(phase));
    XPLMUnregisterCommandHandler(mCommand, remove_self_and_other, 1, ref);
    XPLMUnregisterCommandHandler(mCommand, record, 1, mOther);
    XPLMRegisterCommandHandler(mCommand, record, 1, mOther); // joins from the next phase on
    return 1;
}

TEST_F(CommandsTest, HandlersMayChangeTheChainWhileItRuns)
{
    std::vector<std::string> calls;
    Recorder self{"self", 1, &calls}, other{"o", 1, &calls};
    mCommand = XPLMCreateCommand("test/changing", "Changing");
    mOther = &other;
    XPLMRegisterCommandHandler(mCommand, remove_self_and_other, 1, &self);
    XPLMRegisterCommandHandler(mCommand, record, 1, &other);
    XPLMCommandOnce(mCommand);
    // The first handler removes the other before its turn, so there is no "o0". Registered again,
    // the other joins at the end phase, by which time the first has gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"self0", "o2"}));
    EXPECT_EQ(host().default_runs("test/changing", xplm_CommandBegin), 1);
}

TEST_F(CommandsTest, CreatedCommandsAreKeptOnceWithTheirCreator)
{
    XPLMCommandRef first = XPLMCreateCommand("test/mine", "Mine");
    // A repeated name gives back the first command and drops the new text, so the description
    // below is still "Mine".
    EXPECT_EQ(XPLMCreateCommand("test/mine", "Another text"), first);
    EXPECT_EQ(XPLMFindCommand("test/mine"), first);
    EXPECT_EQ(XPLMCreateCommand("", "Nameless"), nullptr);
    const auto created = host().created_commands();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].description, "Mine");
    EXPECT_EQ(created[0].creator, zyr_standin::mPluginUnderTest);
    int not_a_command = 0;
    XPLMCommandOnce(&not_a_command); // harmless
    XPLMCommandOnce(nullptr);
}

} // namespace
