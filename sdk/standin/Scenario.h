#pragma once
#include <string>
#include <vector>

namespace zyr_standin {

class Host;

// A small text file of timed host actions, one a line (documented in sdk/README.md):
//   at 1.5 set sim/time/paused 1      a dataref: one number, several for an array, a quoted text for bytes
//   at 2 once CMD | begin CMD | end CMD
//   at 3 message 108 0                a host message with its integer parameter
//   at 4 pause | resume | replay on | replay off
//   at 4.5 disable | enable          XPluginDisable, XPluginEnable of the plug-in
//   at 5 menu "Tavermond - ZYR/Item"  a path below the plug-ins menu
//   at 6 click X Y | click "TEXT" | type "text"   a click at a point, or on a text the last frame drew
//   at 7 screenshot FILE             the screen as the last frame left it, as a PNG
//   at 8 frames 0.25                 the frame time from then on, for a runner that asks
//   at 9 if ITEM is 1 ACTION...      ACTION only while ITEM (a dataref, or NAME[i] an element) reads 1
//   at 9.5 wait ITEM below 100 for 3600 ["TEXT"]   holds this and every later timed action until
//                                    ITEM reads below (or above) 100, for at most 3600 s; TEXT says
//                                    in plain words what it waits for, in the log
// A line without "at" runs before the plug-in starts; "#" starts a comment line.
struct ScenarioAction {
    bool before_start = false;
    double at_s = 0.0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

class Scenario
{
public:
    // False with "line N: ..." in error when the text has a fault; nothing is kept then.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);

    // Runs the set-up actions (those without a time).
    void run_setup(Host& host);
    // Runs the timed actions due at the host's elapsed time, in file order.
    void run_due(Host& host);

    const std::vector<ScenarioAction>& actions() const { return mActions; }
    // Actions that could not be carried out (unknown command, dataref or menu item).
    int failures() const { return mFailures; }
    // The frame time the last "frames" action run set, or 0 while none has run.
    double frame_time() const { return mFrameTime; }
    // The seconds "wait" actions have held the timed actions so far: a runner adds them to
    // the run's length, so that a day that waited still flies to its end.
    double held_seconds() const { return mHeld; }
    // Whether every wait that held began with the aircraft parked: on the ground, at rest.
    bool held_parked() const { return !mHeldUnparked; }

private:
    bool run(Host& host, const ScenarioAction& action);
    // Whether a due "wait" is over: its condition met, or held for its longest.
    bool wait_over(Host& host, const ScenarioAction& action);

    std::vector<ScenarioAction> mActions;
    size_t mNextTimed = 0;
    int mFailures = 0;
    double mFrameTime = 0.0;
    double mHeld = 0.0;
    // The elapsed time at which the wait now due began holding, or below 0 while none holds.
    double mWaitSince = -1.0;
    double mHeldBefore = 0.0;
    bool mWaitParked = false;
    bool mHeldUnparked = false;
};

// A time held, in the unit a reader takes in at a glance: "12 s", "5.3 min", "5.3 h".
std::string held_text(double seconds);

} // namespace zyr_standin
