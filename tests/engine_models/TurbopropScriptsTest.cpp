/*
 * Drives the PC-12, Kodiak and Turbo Porter start scripts frame by frame against a fake simulator
 * and checks which texts come up, in what order and for how long. run() updates the script,
 * records the text, lever and starter of that frame, and only then moves N1 and the clock, so a
 * script reacts to N1 one frame later. The tests read the recording back through texts() and
 * seconds_shown(), or walk the frames directly. A second script in the same test needs the
 * recording, N1, lever and command counts cleared first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "TurbopropStartTexts.h"
#include "core/IMessageQueue.h"
#include "core/IMessenger.h"
#include "engine_models/KodiakAutostartConfiguration.h"
#include "engine_models/PC12AutostartConfiguration.h"
#include "engine_models/TurboPorterAutostartConfiguration.h"

namespace ZYR {
namespace {

using Texts = std::vector<std::string>;

// Lever and starter are sampled after the script's update, so they belong to the same frame as the
// text and time beside them.
struct Frame {
    double time;
    std::string text;
    float condition_lever;
    bool starter_held;
};

// Records every frame's text with its time; the gas generator follows the starter
// and lights once the condition lever leaves cut-off.
class TurbopropScriptsTest : public ::testing::Test
{
protected:
    // Holds bare pointers and is not emptied between runs: a script that has registered must stay
    // alive as long as later runs poll the queue.
    struct Queue : IMessageQueue {
        void add_messenger(const IMessenger& messenger) override { messengers.push_back(&messenger); }
        std::vector<const IMessenger*> messengers;
    };

    void SetUp() override
    {
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {200, 200});
        sim.set_array(DataId::flightmodel_engine_engn_n1, {0, 0});
        // A dead bus is the default; a test that wants power sets the volts before it runs the
        // script.
        sim.set_array(DataId::cockpit2_electrical_bus_volts, {0});
        for (DataId id : {DataId::thranda_electrical_avionicsbus, DataId::thranda_electrical_autoign,
                          DataId::thranda_cockpit_actuators_fuelswr_571, DataId::thranda_cockpit_actuators_fuelswl_572})
            sim.set_active(id, true);
    }
    bool starter_held() const
    {
        using K = FakeSimAdapter::CallKind;
        // The starter is held while it has more start calls than end calls, so clearing the call
        // counts also reads as released.
        return sim.call_count(K::start, CommandId::starters_engage_starter_1) >
            sim.call_count(K::end, CommandId::starters_engage_starter_1);
    }
    void run(AutomationConfiguration& script, float seconds)
    {
        script.setup_automation();
        script.register_messenger(queue);
        script.execute();
        const float dt = 0.05f;
        // The loop also ends when the script does, so a script still running afterwards has used
        // up its seconds.
        for (float t = 0; t < seconds && script.is_running(); t += dt) {
            script.update(dt);
            char buffer[IMessenger::BUFFER_SIZE];
            std::string text;
            for (const IMessenger* m : queue.messengers) {
                // Texts shown at the same time are joined without a separator, so an unexpected
                // overlap matches no expected text.
                if (m->get_message(buffer) > 0)
                    text += buffer;
            }
            frames.push_back({sim.get_elapsed_time(), text,
                              sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0), starter_held()});
            float n1 = sim.get_float(DataId::flightmodel_engine_engn_n1, 0);
            const bool lit = sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0) >= 0.3f;
            // Held but unlit, N1 gains 0.25 a frame up to 20, which takes 4 s from zero; lit, it
            // gains 0.5 a frame up to 65. With neither it stays where it is.
            if (starter_held() || lit)
                n1 = std::min(n1 + (lit ? 10.0f : 5.0f) * dt, lit ? 65.0f : 20.0f);
            sim.set_value(DataId::flightmodel_engine_engn_n1, 0, n1);
            sim.advance_time(dt);
        }
    }
    // The texts in the order they came up.
    Texts texts() const
    {
        Texts shown;
        std::string last;
        for (const Frame& f : frames) {
            // An empty frame resets the comparison, so the same text coming back after a gap
            // counts again: A, A, empty, A gives two entries.
            if (!f.text.empty() && f.text != last)
                shown.push_back(f.text);
            last = f.text;
        }
        return shown;
    }
    double seconds_shown(const std::string& text) const
    {
        int count = 0;
        for (const Frame& f : frames)
            count += f.text == text ? 1 : 0;
        // Adds up every appearance of the text, not just the first: 34 frames make 1.7 s.
        return count * 0.05;
    }

    FakeSimAdapter sim;
    Queue queue;
    std::vector<Frame> frames;
};

TEST_F(TurbopropScriptsTest, PC12WithADeadBusSwitchesBothBatteriesAndStartsThroughGroundIdle)
{
    PC12AutostartConfiguration script(sim, 0);
    run(script, 120);
    EXPECT_FALSE(script.is_running());
    EXPECT_EQ(texts(), EngineTest::pc12_start_texts());
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_battery_array_on, 1), 1);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 1), 1);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0), 0.3f);
    EXPECT_EQ(sim.get_int(DataId::fuel_selector_left), 4);
    EXPECT_FALSE(starter_held());
}

TEST_F(TurbopropScriptsTest, PC12WithBusPowerGoesFromTheFuelShutOffStraightToTheBeacon)
{
    sim.set_value(DataId::cockpit2_electrical_bus_volts, 0, 28.0);
    PC12AutostartConfiguration script(sim, 0);
    run(script, 120);
    const Texts shown = texts();
    // Guards the fixed indexes below; with a dead bus the sixth text would be the first battery's.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[4], "Fuel Shut Off: Off");
    EXPECT_EQ(shown[5], "Beacon: On");
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_battery_array_on), 0);
}

TEST_F(TurbopropScriptsTest, ConditionLeverGoesToGroundIdleOnlyAfterItsDelayWithTheStarterStillHeld)
{
    PC12AutostartConfiguration script(sim, 0);
    run(script, 120);
    const Frame* shown = nullptr;
    const Frame* moved = nullptr;
    // Finds the first frame of each event; the pointers stay valid because nothing is recorded
    // after run().
    for (const Frame& f : frames) {
        if (shown == nullptr && f.text == "Condition Lever: Groud Idle")
            shown = &f;
        if (moved == nullptr && f.condition_lever >= 0.3f)
            moved = &f;
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->time - shown->time, 1.5, 0.051);
    // The frames lie next to each other in the vector, so this walks from the text to the lever's
    // move, both included.
    for (const Frame* f = shown; f <= moved; ++f)
        EXPECT_TRUE(f->starter_held) << f->time;
    // The starter's text comes up twice in the start, but its command is begun and ended once.
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::starters_engage_starter_1), 1);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::starters_engage_starter_1), 1);
}

TEST_F(TurbopropScriptsTest, KodiakAndTurboPorterRunTheSameFlowWithTheSecondMasterSwitchBriefly)
{
    KodiakAutostartConfiguration kodiak(sim, 0);
    run(kodiak, 120);
    // Each master switch step shows its own text: the hand-over frame between them shows none.
    const Texts& expected = EngineTest::kodiak_start_texts();
    EXPECT_EQ(texts(), expected);
    // Both master switch steps in a row: 1.5 s and 0.1 s of waiting, each plus its acting frame.
    EXPECT_NEAR(seconds_shown("Master Switch: On"), 1.5 + 0.05 + 0.1 + 0.05, 0.051);
    EXPECT_EQ(sim.get_int(DataId::thranda_electrical_autoign), 0);
    // One write switches the ignition on and one switches it off, which is why the value above
    // ends at 0.
    EXPECT_EQ(sim.write_count(DataId::thranda_electrical_autoign), 2);
    EXPECT_EQ(sim.get_int(DataId::thranda_cockpit_actuators_fuelswl_572), 1);

    // Without this the Turbo Porter would begin with a spun-up, lit engine and its texts would
    // follow the Kodiak's in the recording.
    frames.clear();
    sim.set_array(DataId::flightmodel_engine_engn_n1, {0, 0});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0, 0});
    sim.clear_command_calls();
    TurboPorterAutostartConfiguration porter(sim, 0);
    run(porter, 120);
    EXPECT_EQ(texts(), expected);
}

} // namespace
} // namespace ZYR
