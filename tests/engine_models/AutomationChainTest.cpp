/*
 * Drives chains of automatic steps frame by frame and checks when each step waits, shows its
 * message, acts and hands over. The script owns the chain and updates its current step, recording
 * steps log the frames they act in, and a queue collects the messages on show. A chain has to be
 * linked before execute starts it, and after that only update moves it on. One frame acts and the
 * next hands over, which is why the frame counts below exceed the delays.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "core/IMessageQueue.h"
#include "engine/EngineConfiguration.h"
#include "engine_models/EngineStartAutomaticAction.h"
#include "engine_models/MultipleWaysAutomaticAction.h"
#include "engine_models/ScriptedAutomationConfiguration.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYR {
namespace {

// A step that records the frames it acts in and ends after a set number of them.
class RecordingStep : public OneWayAutomaticAction
{
public:
    RecordingStep(std::vector<std::string>& log, std::string name, int frames = 1)
        : mLog(log)
        , mName(std::move(name))
        , mFrames(frames)
    {
    }
    void update_action(float) override
    {
        mLog.push_back(mName);
        // The count is not reset between runs, so the modulo ends the step after every mFrames
        // actions: with 3, on the third action and again on the sixth.
        if (++mActed % mFrames == 0)
            end();
    }
    bool is_active() const override { return active; }
    bool active = true;

private:
    std::vector<std::string>& mLog;
    std::string mName;
    int mFrames;
    int mActed = 0;
};

// A chain of recording steps built by the test.
class TestScript : public ScriptedAutomationConfiguration
{
public:
    explicit TestScript(std::vector<std::string>& log)
        : mLog(log)
    {
    }
    void setup_automation() override {}
    // Appends a step to a straight chain: the first one becomes the entry, later ones are linked
    // behind mTail, and the newest is registered as the last action so that a next engine can be
    // linked after it.
    RecordingStep& add(const char* name, float delay, const char* message = nullptr, int frames = 1)
    {
        RecordingStep& step = make<RecordingStep>(mLog, name, frames);
        step.set_delay(delay);
        step.set_message(message);
        if (mTail == nullptr)
            set_first_action(step);
        else
            mTail->set_next(step);
        mTail = &step;
        set_last_action(step);
        return step;
    }
    // Builds a step without linking it; the caller wires up branches and the first action.
    template <class Step, class... Args>
    Step& add_step(Args&&... args)
    {
        return make<Step>(std::forward<Args>(args)...);
    }

private:
    std::vector<std::string>& mLog;
    RecordingStep* mTail = nullptr;
};

// Keeps plain pointers to the messengers, so they must still exist when shown() asks them for
// their text. A result of 0 means that a messenger has nothing to show and is left out.
struct Queue : IMessageQueue {
    void add_messenger(const IMessenger& messenger) override { messengers.push_back(&messenger); }
    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        char buffer[IMessenger::BUFFER_SIZE];
        for (const IMessenger* m : messengers) {
            if (m->get_message(buffer) > 0)
                texts.emplace_back(buffer);
        }
        return texts;
    }
    std::vector<const IMessenger*> messengers;
};

// An engine model whose automatic start is a test script.
class ScriptedEngine : public EngineConfiguration
{
public:
    // Gives the chain an engine to start: autostart and is_running go straight to the script,
    // which is held by reference and must outlive this object. Nothing here updates the script.
    ScriptedEngine(ISimAdapter& adapter, const FuelSelector& selector, AutomationConfiguration& script)
        : EngineConfiguration(adapter, selector, 0, 0, 0)
        , mScript(script)
    {
    }
    void on_enable() override {}
    void on_disable() override {}
    bool is_running() const override { return mScript.is_running(); }
    void set_preheater(const EnginePreHeater&) const override {}
    void set_winterization_kit(const WinterizationKit&) const override {}
    void register_messenger(IMessageQueue&) override {}
    void autostart() override { mScript.execute(); }

private:
    AutomationConfiguration& mScript;
};

class AutomationChainTest : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    TestScript script{log};
    Queue queue;

    void frames(int count, float dt = 0.5f)
    {
        for (int i = 0; i < count; ++i)
            script.update(dt);
    }
};

TEST_F(AutomationChainTest, StepWaitsItsDelayWithItsMessageThenActsAndHandsOverTheFrameAfter)
{
    script.add("a", 1.5f, "Battery: On");
    script.add("b", 0.0f);
    script.register_messenger(queue);
    script.execute();
    EXPECT_TRUE(script.is_running());

    frames(3); // elapsed 0, 0.5, 1.0 -> 1.5
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(queue.shown(), std::vector<std::string>{"Battery: On"});
    // The three frames so far brought the wait to 1.5 s, so the fourth acts; the message stays
    // until the hand-over.
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(queue.shown(), std::vector<std::string>{"Battery: On"});
    frames(1); // a notices it has ended
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(queue.shown().empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    frames(1);
    EXPECT_FALSE(script.is_running());
}

TEST_F(AutomationChainTest, ExecuteNeitherRestartsARunningChainNorStartsWithoutAFirstStep)
{
    script.execute();
    EXPECT_FALSE(script.is_running());

    script.add("a", 0.0f);
    script.add("b", 0.0f, nullptr, 3);
    script.execute();
    // Frame 1 runs a, frame 2 hands over and frame 3 is the first of b's three actions. A restart
    // by the second execute would put another a into the log.
    frames(3);
    script.execute();
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "b"}));
}

TEST_F(AutomationChainTest, InactiveStepIsPassedInOneFrameWithoutActingOrMessage)
{
    RecordingStep& skipped = script.add("skipped", 1.0f, "Battery: On");
    skipped.active = false;
    script.add("b", 0.0f);
    script.register_messenger(queue);
    script.execute();
    // One frame is enough although the step has a delay of 1 s, which would otherwise take two
    // waiting frames.
    frames(1);
    EXPECT_TRUE(queue.shown().empty());
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(AutomationChainTest, BranchChoosesBySuccessorIndexAndEndsPastTheLast)
{
    unsigned choice = 1;
    // The choice is captured by reference, so changing the variable later redirects the same
    // branch on its next run.
    auto& branch = script.add_step<MultipleWaysAutomaticAction>([&choice] { return choice; });
    auto& left = script.add_step<RecordingStep>(log, "left");
    auto& right = script.add_step<RecordingStep>(log, "right");
    branch.add_next(left);
    branch.add_next(right);
    branch.set_delay(5.0f); // a branch does not wait
    script.set_first_action(branch);

    script.execute();
    // The branch decides in the first frame and right, successor 1 counting from 0, acts in the
    // second. Waiting 5 s would have taken ten frames.
    frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"right"});
    frames(1);
    EXPECT_FALSE(script.is_running());

    // Two successors have the indexes 0 and 1, so 2 points past the end and finishes the chain.
    choice = 2;
    script.execute();
    frames(1);
    EXPECT_FALSE(script.is_running());
}

TEST_F(AutomationChainTest, HandOverEndsThisChainAndStartsTheNextEngineInTheSameFrame)
{
    FakeSimAdapter sim;
    FuelSelector left_selector(sim, 0);
    FuelSelector right_selector(sim, 1);
    std::vector<std::string> right_log;
    TestScript right(right_log);
    right.add("right", 0.0f);
    ScriptedEngine right_engine(sim, right_selector, right);

    script.set_next_engine(right_engine); // before the graph: links nothing
    script.add("left", 0.0f);
    script.set_next_engine(right_engine);
    script.execute();
    // Left acts in the first frame and hands over in the second; the linking step starts the other
    // engine in the third.
    frames(2);
    EXPECT_TRUE(script.is_running());
    EXPECT_FALSE(right.is_running());
    frames(1);
    EXPECT_FALSE(script.is_running());
    EXPECT_TRUE(right_engine.is_running());
    EXPECT_TRUE(right_log.empty()); // the second model updates its own chain
    right.update(0.5f);
    EXPECT_EQ(right_log, std::vector<std::string>{"right"});
}

TEST_F(AutomationChainTest, EndedChainRunsAgainWithEveryDelayWaitingAnew)
{
    script.add("a", 1.0f);
    script.add("b", 1.0f);
    for (int run = 0; run < 2; ++run) {
        log.clear();
        script.execute();
        // Each step takes four frames of 0.5 s: two waiting, one acting and one handing over. If
        // the waited time survived the first run, a would act at once in the second and the log
        // would not be empty here.
        frames(2);
        EXPECT_TRUE(log.empty());
        frames(2);
        EXPECT_EQ(log, std::vector<std::string>{"a"});
        frames(4);
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
        EXPECT_FALSE(script.is_running());
    }
}

TEST(AutomaticActionTest, LongMessageIsCutToTheQueuesBuffer)
{
    const std::string text(3 * IMessenger::BUFFER_SIZE, 'x');
    std::vector<std::string> log;
    RecordingStep step(log, "a", 2);
    step.set_message(text.c_str());
    step.update(0.1f);
    // The bytes past the allowed size are filled with a marker, so that a write beyond the end
    // would show.
    std::vector<char> buffer(IMessenger::BUFFER_SIZE + 16, '#');
    EXPECT_EQ(step.get_message(buffer.data()), IMessenger::BUFFER_SIZE - 1);
    EXPECT_EQ(std::strlen(buffer.data()), static_cast<std::size_t>(IMessenger::BUFFER_SIZE - 1));
    // The text takes BUFFER_SIZE - 1 characters and its terminator the last place, so this is the
    // first byte that must stay untouched.
    EXPECT_EQ(buffer[IMessenger::BUFFER_SIZE], '#');
    EXPECT_EQ(step.get_message_type(), 0);
}

} // namespace
} // namespace ZYR
