/*
 * Checks when the simulated X-Plane host calls a plug-in, in what order within one frame, and how
 * its clocks advance. The callbacks write to a record, either a Loop passed as ref or the shared
 * mOrder, while run_frame and run_frames step the host; each test then compares the results with
 * what it expects. mOrder and mSelfCalls outlive a test, so a test that uses them resets them
 * first.
 */
#include "HostFixture.h"
#include "XPLMCamera.h"
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMPlugin.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

#include <string>
#include <vector>

namespace {

class FramesTest : public HostFixture
{};

struct Loop {
    std::vector<int> frames; // cycle numbers of the calls
    std::vector<float> since_last;
    std::vector<float> answers; // answered in turn, the last one again
};

float loop_callback(float since_last, float, int counter, void* ref)
{
    auto* l = static_cast<Loop*>(ref);
    l->frames.push_back(counter);
    l->since_last.push_back(since_last);
    // The call was added just above, so the first one reads index 0. With three answers, calls 1,
    // 2 and 3 read 0, 1 and 2, and a fourth would read 2 again. answers must not be empty, or the
    // subtraction would wrap around.
    const size_t i = std::min(l->frames.size(), l->answers.size()) - 1;
    return l->answers[i];
}

TEST_F(FramesTest, FlightLoopIntervalsCountFramesOrSeconds)
{
    // A negative interval counts frames, a positive one seconds, and zero leaves the loop idle. An
    // answer of 0.2 s is four frames of 0.05 s, so a first call in frame 1 is followed by calls in
    // 5 and 9.
    struct Case {
        float first_interval;
        std::vector<float> answers;
        std::vector<int> expected_frames; // in 10 frames of 0.05 s
    };
    const Case cases[] = {
        {-1.0f, {-1.0f}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {-3.0f, {-3.0f}, {3, 6, 9}},
        {0.1f, {0.1f}, {2, 4, 6, 8, 10}},
        {0.0f, {-1.0f}, {}},
        {-1.0f, {-1.0f, -1.0f, 0.0f}, {1, 2, 3}},
        {-1.0f, {0.2f}, {1, 5, 9}},
        {-2.0f, {-1.0f}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first_interval << " answers " << c.answers.size());
        // The expected numbers count from frame 1 in each case, so the cycle count of the case
        // before has to go.
        host().reset();
        Loop loop{{}, {}, c.answers};
        XPLMRegisterFlightLoopCallback(loop_callback, c.first_interval, &loop);
        host().run_frames(10, 0.05f);
        EXPECT_EQ(loop.frames, c.expected_frames);
        // The host holds the address of loop, which dies at the end of this pass.
        XPLMUnregisterFlightLoopCallback(loop_callback, &loop);
    }
}

TEST_F(FramesTest, FlightLoopsGetTheTimeSinceTheirLastCall)
{
    // With -2 the calls fall in frames 2 and 4, each 2 * 0.25 = 0.5 s after the previous call or
    // the registration.
    Loop loop{{}, {}, {-2.0f}};
    XPLMRegisterFlightLoopCallback(loop_callback, -2.0f, &loop);
    host().run_frames(4, 0.25f);
    ASSERT_EQ(loop.since_last.size(), 2u);
    EXPECT_FLOAT_EQ(loop.since_last[0], 0.5f);
    EXPECT_FLOAT_EQ(loop.since_last[1], 0.5f);
    EXPECT_FLOAT_EQ(XPLMGetElapsedTime(), 1.0f);
    EXPECT_EQ(XPLMGetCycleNumber(), 4);
}

int mSelfCalls = 0;

float unregister_self(float, float, int, void* ref)
{
    ++mSelfCalls;
    XPLMUnregisterFlightLoopCallback(unregister_self, ref);
    XPLMUnregisterFlightLoopCallback(loop_callback, ref == nullptr ? nullptr : static_cast<Loop*>(ref));
    return -1.0f; // ignored: it is gone
}

TEST_F(FramesTest, AFlightLoopMayUnregisterItselfAndOthersWhileRunning)
{
    mSelfCalls = 0;
    Loop later{{}, {}, {-1.0f}};
    // Registered first, so it runs first and removes loop_callback before that gets its turn. In
    // the other order later.frames would hold an entry.
    XPLMRegisterFlightLoopCallback(unregister_self, -1.0f, &later);
    XPLMRegisterFlightLoopCallback(loop_callback, -1.0f, &later);
    host().run_frames(3);
    EXPECT_EQ(mSelfCalls, 1);
    EXPECT_TRUE(later.frames.empty()) << "removed before its turn in the same frame";
}

std::vector<std::string> mOrder;

float order_loop(float, float, int, void*)
{
    mOrder.push_back("flight loop");
    return -1.0f;
}

int order_draw(XPLMDrawingPhase phase, int before, void*)
{
    std::string entry = "phase " + std::to_string(phase) + (before ? " before" : " after");
    // This phase comes twice in a frame, so the entry carries the render type, 1 and then 2, to
    // tell the passes apart.
    if (phase == xplm_Phase_Gauges) {
        // The panel pass the host draws.
        entry += " " + std::to_string(XPLMGetDatai(XPLMFindDataRef("sim/graphics/view/panel_render_type")));
    }
    mOrder.push_back(entry);
    return 1;
}

void order_window(XPLMWindowID, void*)
{
    mOrder.push_back("window");
}

int order_camera(XPLMCameraPosition_t* position, int losing, void*)
{
    mOrder.push_back(losing ? "camera lost" : "camera");
    position->x = 12.0f;
    return 1;
}

int order_command(XPLMCommandRef, XPLMCommandPhase phase, void*)
{
    mOrder.push_back("command " + std::to_string(phase));
    return 1;
}

void order_message(XPLMPluginID from, int message, void*)
{
    mOrder.push_back("message " + std::to_string(message) + " from " + std::to_string(from));
}

TEST_F(FramesTest, AFrameRunsInTheHostsOrder)
{
    mOrder.clear();
    zyr_standin::PluginEntryPoints entry;
    entry.receive = order_message;
    entry.start = [](char*, char*, char*) { return 1; };
    entry.enable = [] { return 1; };
    entry.disable = [] {};
    entry.stop = [] {};
    host().use_entry_points(entry);
    ASSERT_TRUE(host().start_plugin());
    ASSERT_TRUE(host().enable_plugin());
    // Registered in the reverse of their order, so that registration order shows nothing.
    XPLMControlCamera(xplm_ControlCameraForever, order_camera, nullptr);
    XPLMCreateWindow_t params{};
    params.structSize = 88;
    params.left = 0, params.top = 100, params.right = 100, params.bottom = 0;
    params.visible = 1;
    params.drawWindowFunc = order_window;
    XPLMCreateWindowEx(&params);
    XPLMRegisterDrawCallback(order_draw, xplm_Phase_Window, 0, nullptr);
    XPLMRegisterDrawCallback(order_draw, xplm_Phase_Window, 1, nullptr);
    XPLMRegisterDrawCallback(order_draw, xplm_Phase_Gauges, 0, nullptr);
    XPLMRegisterDrawCallback(order_draw, xplm_Phase_Gauges, 1, nullptr);
    XPLMCommandRef command = XPLMCreateCommand("test/order", "Order");
    XPLMRegisterCommandHandler(command, order_command, 1, nullptr);
    XPLMRegisterFlightLoopCallback(order_loop, -1.0f, nullptr);
    // Nothing ends the command, so it is still held in the frame under test and its handler
    // reports phase 1.
    host().command_begin("test/order");
    host().post_host_message(108, nullptr);
    // Drops what the set-up itself recorded, such as the start of the command, so that the
    // comparison covers one frame alone. The posted message is still waiting for that frame.
    mOrder.clear();

    host().run_frame();
    EXPECT_EQ(mOrder,
              (std::vector<std::string>{"message 108 from 0", "flight loop", "command 1", "phase 45 before 1",
                                        "phase 45 after 1", "phase 45 before 2", "phase 45 after 2", "phase 50 before",
                                        "phase 50 after", "window", "camera"}));
    EXPECT_EQ(host().camera().x, 12.0f);
    mOrder.clear();
    host().run_frame();
    EXPECT_EQ(mOrder.front(), "flight loop") << "a host message is delivered once";
    // What the plug-in leaves behind at its stop is removed and reported.
    host().stop_plugin();
    EXPECT_FALSE(host().camera_controlled());
    EXPECT_TRUE(host().windows().empty());
    // The four draw callbacks are two phases, each registered before and after. Camera control has
    // no count in this text, hence the separate check above.
    EXPECT_NE(host().log().find("left behind at stop: 1 flight loops, 4 draw callbacks, 1 command handlers, "
                                "1 windows, 0 dataref accessors"),
              std::string::npos)
        << host().log();
    // Emptied after the stop, so a new entry could come only from a callback that is still
    // registered.
    mOrder.clear();
    host().run_frame();
    EXPECT_TRUE(mOrder.empty());
}

TEST_F(FramesTest, ClocksStandStillWhilePausedOrInReplay)
{
    // Two frames of 0.5 s lead to 86400.5, which is 0.5 s into the next day.
    host().set_float("sim/time/zulu_time_sec", 86399.5f);
    host().run_frames(2, 0.5f);
    EXPECT_NEAR(host().get_float("sim/time/zulu_time_sec"), 0.5f, 1e-3) << "wraps at midnight";
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "paused" : "replay");
        const float before = host().get_float("sim/time/zulu_time_sec");
        mode == 0 ? host().pause(true) : host().replay(true);
        host().run_frames(3, 0.5f);
        EXPECT_EQ(host().get_float("sim/time/zulu_time_sec"), before);
        // Released before the next pass, so that replay is tested without the pause.
        mode == 0 ? host().pause(false) : host().replay(false);
    }
    // Eight frames of 0.5 s: two before the loop and three in each mode.
    EXPECT_DOUBLE_EQ(host().elapsed_time(), 4.0) << "the elapsed time always runs";
}

} // namespace
