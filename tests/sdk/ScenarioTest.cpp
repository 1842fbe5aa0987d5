#include "HostFixture.h"
#include "Scenario.h"
#include "XPLMMenus.h"
#include "XPLMPlugin.h"
#include "XPLMUtilities.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class ScenarioTest : public HostFixture
{};

TEST_F(ScenarioTest, FaultyLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* text;
        const char* error; // empty: parses
    };
    const Case cases[] = {
        {"# only a comment\n\n", ""},
        {"at 1.5 set sim/time/paused 1\nat 2 once sim/a\nbegin sim/b\nat 3 end sim/b\n", ""},
        {"at 1 message 108 0\nat 1 message 103\nat 2 pause\nat 3 resume\nreplay on\n", ""},
        {"at 4 disable\nat 5 enable\n", ""},
        {"at 1 menu \"Tavermond - ZYR/Enable package\"\nat 1 click 10 20\nat 1 type \"abc\"\n", ""},
        {"at 0 set sim/aircraft/view/acf_descrip \"Cub 2\"\nat 0 set sim/x 1 2 3\n", ""},
        {"at 1 jump high\n", "line 1: unknown action \"jump\""},
        {"\nat x once sim/a\n", "line 2: \"at\" needs a time"},
        {"at -1 once sim/a\n", "line 1: \"at\" needs a time"},
        {"at 1\n", "line 1: \"at\" needs a time"},
        {"at 1 once\n", "line 1: once needs one command name"},
        {"at 1 set sim/a\n", "line 1: set needs a dataref and a value"},
        {"at 1 set sim/a one\n", "line 1: set value \"one\" is not a number"},
        {"at 1 message 1.5\n", "line 1: message needs a message number"},
        {"at 1 menu \"unclosed\n", "line 1: unterminated quote"},
        {"at 1 replay maybe\n", "line 1: replay needs on or off"},
        {"at 1 pause now\n", "line 1: pause takes nothing"},
        {"at 1 enable 2\n", "line 1: enable takes nothing"},
        {"at 1 click 10\n", "line 1: click needs x and y"},
        {"at 1 if sim/a is 1 once sim/b\nat 2 if sim/a[2] is -0.5 set sim/c \"text\"\nif sim/a is 0 pause\n", ""},
        {"at 1 if sim/a 1 once sim/b\n", "line 1: if needs an item, \"is\", a number and an action"},
        {"at 1 if sim/a is 1\n", "line 1: if needs an item"},
        {"at 1 if sim/a is 1 once\n", "line 1: once needs one command name"},
        {"at 1 if sim/a is 1 wait sim/a below 1 for 2\n", "line 1: if takes no wait"},
        {"at 1 wait sim/a[0] below 100 for 60\nat 2 wait sim/a above -1 for 0.5\n", ""},
        {"at 1 wait sim/a under 100 for 60\n", "line 1: wait needs an item, below or above"},
        {"at 1 wait sim/a below 100 for 0\n", "line 1: wait needs an item"},
        {"at 1 wait sim/a below 100\n", "line 1: wait needs an item"},
        {"wait sim/a below 100 for 60\n", "line 1: wait needs a time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        zyr_standin::Scenario scenario;
        std::string error;
        const bool parsed = scenario.parse(c.text, &error);
        EXPECT_EQ(parsed, c.error[0] == '\0');
        // Only the beginning of the message is compared, so a case may give just its first words.
        // An empty expectation matches any text here; that such a text parses is checked by the
        // line above.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    }
}

std::vector<std::string> mSeen;

int on_command(XPLMCommandRef, XPLMCommandPhase phase, void*)
{
    // Phases are the XPLM values: 0 begin, 1 continue, 2 end. The cycle number tells in which
    // frame, or between which frames, the call came.
    mSeen.push_back("command " + std::to_string(phase) + " at " +
                    std::to_string(zyr_standin::Host::get().cycle_number()));
    return 1;
}

void on_menu(void*, void* item)
{
    mSeen.push_back(std::string("menu ") + static_cast<const char*>(item));
}

TEST_F(ScenarioTest, ActionsRunInTimeOrderBeforeTheirFrame)
{
    mSeen.clear();
    XPLMCommandRef command = XPLMCreateCommand("test/scenario", "Scenario");
    XPLMRegisterCommandHandler(command, on_command, 1, nullptr);
    const int index = XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Tiny", nullptr, 1);
    XPLMMenuID menu = XPLMCreateMenu("Tiny", XPLMFindPluginsMenu(), index, on_menu, nullptr);
    XPLMAppendMenuItem(menu, "Wave", const_cast<char*>("wave"), 1);
    host().define("test/floats", zyr_standin::DataType::FloatArray, 3);
    host().define("sim/aircraft/view/acf_descrip", zyr_standin::DataType::Bytes, 32, false);
    const XPLMPluginID peer = host().add_peer("Peer", "example.peer");

    zyr_standin::Scenario scenario;
    std::string error;
    // The lines are out of order on purpose: "end" at 0.5 stands before "begin" at 0.25 and must
    // still run after it. The one line without "at" belongs to the setup.
    ASSERT_TRUE(scenario.parse("at 0.5 end test/scenario\n"
                               "at 0.25 begin test/scenario\n"
                               "at 0.25 set test/floats 1 2.5\n"
                               "at 0.5 pause\n"
                               "at 0.5 menu \"Tiny/Wave\"\n"
                               "at 0.75 message 108 3\n"
                               "set sim/aircraft/view/acf_descrip \"Cub 2\"\n"
                               "at 1 once no/such/command\n"
                               "at 1 menu \"Tiny/Nothing\"\n",
                               &error))
        << error;
    scenario.run_setup(host());
    EXPECT_EQ(host().get_bytes("sim/aircraft/view/acf_descrip"), "Cub 2") << "before the plug-in starts";
    for (int frame = 0; frame < 5; ++frame) {
        // Actions go before the frame. After one frame the time is 0.25 and the cycle 1, so
        // "begin" is logged at 1 and the frame that follows logs the continue at 2; "end" comes at
        // time 0.5, still cycle 2. The pause set at 0.5 does not stop the scenario's clock, since
        // the message of 0.75 still arrives.
        scenario.run_due(host());
        host().run_frame(0.25f);
    }
    // Begun before frame 2, continued in frames 2 and 3, ended before frame 3.
    EXPECT_EQ(mSeen, (std::vector<std::string>{"command 0 at 1", "command 1 at 2", "command 2 at 2", "menu wave"}));
    // Two values were given for three elements; the third keeps its 0.
    EXPECT_EQ(host().get_float_array("test/floats"), (std::vector<float>{1, 2.5f, 0}));
    EXPECT_EQ(host().get_int("sim/time/paused"), 1);
    ASSERT_EQ(host().inbox(peer).size(), 1u);
    EXPECT_EQ(host().inbox(peer)[0].message, 108);
    EXPECT_EQ(host().inbox(peer)[0].param, reinterpret_cast<void*>(3));
    // An unknown command and a missing menu item are counted and logged with their line number.
    // Neither stops the run.
    EXPECT_EQ(scenario.failures(), 2);
    EXPECT_NE(host().log().find("scenario line 8: no command no/such/command"), std::string::npos) << host().log();
    EXPECT_NE(host().log().find("scenario line 9: no menu item Tiny/Nothing"), std::string::npos);
}

// "if" runs its action only while the item reads the number; "wait" holds its own and every
// later timed action until the item crosses the number, or for its longest wait, and the time
// it held counts apart from the run's length.
TEST_F(ScenarioTest, ConditionsReadTheItemsAndAWaitHoldsTheLaterActions)
{
    host().define("test/flag", zyr_standin::DataType::Int, 1);
    host().define("test/ints", zyr_standin::DataType::IntArray, 3);
    host().define("test/temperature", zyr_standin::DataType::FloatArray, 2);
    host().define("test/out", zyr_standin::DataType::FloatArray, 4);
    host().set_int_array("test/ints", {0, 1, 0});
    host().set_float_array("test/temperature", {0, 500});
    // Parked for the first wait, in flight for the second.
    host().set_int("sim/flightmodel/failures/onground_any", 1);
    zyr_standin::Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.parse("set test/flag 1\n"
                               "at 0.25 if test/flag is 1 set test/out 1\n"
                               "at 0.25 if test/ints[1] is 0 set test/out 9\n"
                               "at 0.5 if test/ints[1] is 1 set test/out 1 2\n"
                               "at 0.5 if test/ints[3] is 1 set test/out 9\n"
                               "at 0.5 if no/item is 1 set test/out 9\n"
                               "at 1 wait test/temperature[1] below 100 for 10 \"the temperature to fall below 100\"\n"
                               "at 1 set test/out 1 2 3\n"
                               "at 1.5 set test/out 1 2 3 4\n"
                               "at 2 wait test/flag above 1 for 1\n"
                               "at 2 set test/out 5\n",
                               &error))
        << error;
    scenario.run_setup(host());
    auto run_until = [&](double seconds) {
        // The action due at the target time itself has not run when this returns, because
        // run_due() comes before the frame that reaches that time. A test can so change an item in
        // between and see it acted on in the next pass. The small margin absorbs rounding in the
        // sum of frame times.
        while (host().elapsed_time() < seconds - 1e-9) {
            scenario.run_due(host());
            host().run_frame(0.25f);
        }
    };
    // The last pass is at 1.0, where the wait begins, so its neighbour "at 1 set" is already held.
    // The "if" lines of 0.25 and 0.5 have left 1 and 2; those whose number did not match changed
    // nothing and are not failures.
    run_until(1.25);
    EXPECT_EQ(host().get_float_array("test/out"), (std::vector<float>{1, 2, 0, 0}));
    EXPECT_EQ(scenario.failures(), 2) << "an element past the end, and no such item";
    EXPECT_NE(host().log().find("scenario line 5: no number item test/ints[3]"), std::string::npos) << host().log();
    run_until(3.0);
    EXPECT_EQ(host().get_float_array("test/out"), (std::vector<float>{1, 2, 0, 0})) << "held";
    // The wait began at 1.0 and sees 99 in the pass at 3.0, which makes 2 s held. From here on,
    // scenario times lie 2 s behind the host's: "at 1.5" is due at 3.5 and "at 2" at 4.0.
    host().set_float_array("test/temperature", {0, 99});
    run_until(3.25);
    EXPECT_DOUBLE_EQ(scenario.held_seconds(), 2.0);
    EXPECT_EQ(host().get_float_array("test/out"), (std::vector<float>{1, 2, 3, 0})) << "due as the wait ends";
    EXPECT_NE(host().log().find("scenario line 7: waited 2 s parked for the temperature to fall below 100\n"),
              std::string::npos)
        << host().log();
    EXPECT_TRUE(scenario.held_parked());
    host().set_int("sim/flightmodel/failures/onground_any", 0);
    run_until(3.75);
    EXPECT_EQ(host().get_float_array("test/out"), (std::vector<float>{1, 2, 3, 4})) << "0.5 s after the wait";
    // The second wait never sees its item above 1: it holds for its longest, then the day goes on.
    run_until(4.25);
    EXPECT_EQ(host().get_float_array("test/out")[0], 1.0f);
    // The second wait starts at 4.0 and gives up at 5.0, after its longest time of 1 s. The held
    // action then runs, and the total becomes 2 + 1 = 3 s.
    run_until(5.5);
    EXPECT_EQ(host().get_float_array("test/out")[0], 5.0f);
    EXPECT_DOUBLE_EQ(scenario.held_seconds(), 3.0);
    EXPECT_NE(host().log().find("scenario line 10: waited 1 s for test/flag to read above 1, and it still reads 1\n"),
              std::string::npos)
        << host().log();
    // The first wait was held on the ground and the second in flight, so the answer has changed
    // from true to false.
    EXPECT_FALSE(scenario.held_parked());
    EXPECT_EQ(scenario.failures(), 2);
}

// A time held reads in the unit that fits it.
TEST_F(ScenarioTest, HeldTimeReadsInSecondsMinutesOrHours)
{
    const std::pair<double, const char*> cases[] = {{0.4, "0 s"},      {12.0, "12 s"},     {59.4, "59 s"},
                                                    {60.0, "1.0 min"}, {318.0, "5.3 min"}, {19113.0, "5.3 h"}};
    for (const auto& [seconds, text] : cases) {
        // Below a minute the time is in whole seconds, from 60 s on in minutes and for long times
        // in hours, with one decimal: 318 / 60 = 5.3 min, 19113 / 3600 = 5.3 h.
        EXPECT_EQ(zyr_standin::held_text(seconds), text) << seconds;
    }
}

// Hostile numbers reach the plug-in as the item's type holds them, without undefined behaviour.
TEST_F(ScenarioTest, NumbersBeyondTheTypesRangeAreHeldAsTheTypeHoldsThem)
{
    host().define("test/int", zyr_standin::DataType::Int, 1);
    host().define("test/float", zyr_standin::DataType::Float, 1);
    host().define("test/double", zyr_standin::DataType::Double, 1);
    host().define("test/ints", zyr_standin::DataType::IntArray, 3);
    host().define("test/floats", zyr_standin::DataType::FloatArray, 3);
    struct Case {
        const char* value;
        int as_int;
        float as_float; // NaN: not a number
        double as_double;
    };
    const float inf = HUGE_VALF;
    // An int item takes 0 for NaN, stops at INT_MIN or INT_MAX and cuts fractions towards zero, so
    // -2.75 becomes -2. 1e39 is beyond the largest float, about 3.4e38, and turns into infinity
    // there, while a double still holds it.
    const Case cases[] = {
        {"nan", 0, NAN, NAN},
        {"1e30", INT_MAX, 1e30f, 1e30},
        {"-1e30", INT_MIN, -1e30f, -1e30},
        {"1e39", INT_MAX, inf, 1e39},
        {"-inf", INT_MIN, -inf, -HUGE_VAL},
        {"-2.75", -2, -2.75f, -2.75},
    };
    // NaN is unequal to itself, so a plain comparison would fail just where NaN is expected.
    // Floats widen to double without loss, which lets one helper serve both types.
    auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        // A new scenario for each case starts its failure count at zero. The items are defined
        // once and overwritten by each case.
        zyr_standin::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.parse("set test/int " + v + "\nset test/float " + v + "\nset test/double " + v +
                                       "\nset test/ints 1 " + v + "\nset test/floats 1 " + v + "\n",
                                   &error))
            << error;
        scenario.run_setup(host());
        EXPECT_EQ(scenario.failures(), 0);
        EXPECT_EQ(host().get_int("test/int"), c.as_int);
        EXPECT_TRUE(same(host().get_float("test/float"), c.as_float)) << host().get_float("test/float");
        EXPECT_TRUE(same(host().get_double("test/double"), c.as_double)) << host().get_double("test/double");
        EXPECT_EQ(host().get_int_array("test/ints"), (std::vector<int>{1, c.as_int, 0}));
        EXPECT_TRUE(same(host().get_float_array("test/floats")[1], c.as_float));
        // A float item read as an int.
        EXPECT_EQ(host().get_int("test/float"), c.as_int);
    }
}

} // namespace
