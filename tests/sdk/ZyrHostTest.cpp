/*
 * Runs the zyr-host program as a child process with a small test plug-in and checks its exit
 * status, its output and the files it writes. run_host builds a shell command, collects the output
 * and turns the wait status into one number; the tests then search that text. Scenarios are
 * written to a temporary folder before the run, and dumps, traces and pictures are read back after
 * it. Across the tests, status 0 means success, 1 a plug-in that would not load, start or enable,
 * 2 bad arguments or a bad scenario, 4 a scenario line that failed while running, and 70 a crash
 * or exception.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HostRun {
    // Stays -1 if the pipe cannot be opened, a value no exit status can have.
    int status = -1;
    std::string output; // standard output and error together
};

// errors: what to do with standard error ("2>&1" joins it to the output).
HostRun run_host(const std::string& arguments, const std::string& mode = "", const std::string& errors = "2>&1")
{
    const std::string command =
        "ZYR_TINY_MODE='" + mode + "' " + std::string(ZYR_BINARY_DIR) + "/bin/zyr-host " + arguments + " " + errors;
    HostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    size_t n;
    // Reads to the end before pclose; closing early could cut off a child that is still writing.
    // Appending by length keeps any zero bytes in the output.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // A death by signal becomes 128 plus its number, as shells report it. Signal 11 would give
    // 139, so the 70 expected for a crashing plug-in shows that the host caught the crash and
    // exited by itself.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

const std::string mTiny = std::string("--aircraft ") + ZYR_BINARY_DIR + "/sdk-test/tiny-aircraft";

// A file that cannot be opened gives an empty string and no error, so callers have to check the
// contents or the size.
std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ZyrHostTest, ExitStatusTellsHowThePluginFared)
{
    struct Case {
        std::string arguments;
        std::string mode;
        int status;
        std::string expected;
    };
    // The expected text may stand anywhere in the output. One second at 0.5 s a frame makes 2
    // frames. The start, enable, crash and exception cases are chosen by the mode; the usage
    // errors must end in 2, among them a trace given without its items and items given without a
    // trace.
    const Case cases[] = {
        {mTiny + " --seconds 0.1", "", 0, "tiny: disable after 6 frames\ntiny: stop\n"},
        {mTiny + " --seconds 1 --dt 0.5", "", 0, "tiny: disable after 2 frames"},
        {mTiny, "fail-start", 1, "XPluginStart of "},
        {mTiny, "fail-enable", 1, "XPluginEnable of "},
        {mTiny, "crash-start", 70, "the plug-in crashed (signal 11, Segmentation fault) while starting the plug-in"},
        {mTiny, "crash-frame", 70, "the plug-in crashed (signal 11, Segmentation fault) while running frames"},
        {mTiny, "throw-frame", 70, "the plug-in threw an exception while running frames: frame three"},
        {"--aircraft /nonexistent/aircraft", "", 1, "cannot load /nonexistent/aircraft/plugins/ZYR/64/lin.xpl"},
        {"--seconds 1", "", 2, "--aircraft is required"},
        {mTiny + " --dt 0", "", 2, "bad --dt"},
        {mTiny + " --bogus 1", "", 2, "unknown option --bogus"},
        {mTiny + " --bogus", "", 2, "unknown option --bogus"},
        {mTiny + " --seconds", "", 2, "missing value after --seconds"},
        {mTiny + " --trace /dev/null", "", 2, "--trace and --trace-items go together"},
        {mTiny + " --trace-items sim/time/paused", "", 2, "--trace and --trace-items go together"},
        {mTiny + " --trace /nonexistent/trace.txt --trace-items sim/time/paused", "", 2, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " " + c.mode);
        const HostRun run = run_host(c.arguments, c.mode);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(ZyrHostTest, HelpGoesToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        // Discards standard error, so the usage text is seen only if it went to standard output.
        const HostRun help = run_host(option, "", "2>/dev/null");
        EXPECT_EQ(help.status, 0) << option;
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        EXPECT_EQ(help.output.rfind("usage: zyr-host --aircraft DIR", 0), 0u) << help.output;
    }
    // The order counts: standard error is first joined to the pipe, then standard output alone is
    // discarded. The other way round, both would be lost.
    const HostRun bad = run_host("--bogus", "", "2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output.rfind("zyr-host: unknown option --bogus\nusage: ", 0), 0u) << bad.output;
}

TEST(ZyrHostTest, TheScenarioExampleOfTheReadmeRuns)
{
    const std::string readme = read_file(std::string(ZYR_SOURCE_DIR) + "/sdk/README.md");
    // The example is the block between the first blank line after this sentence and the next blank
    // line. A blank line inside the example would cut it short, and rewording the sentence breaks
    // the search.
    const auto begin = readme.find("\n\n", readme.find("Example (tests/sdk runs it)"));
    const auto end = readme.find("\n\n", begin + 2);
    ASSERT_NE(end, std::string::npos);
    std::istringstream lines(readme.substr(begin + 2, end - begin - 2));
    std::string scenario_text;
    for (std::string line; std::getline(lines, line);) {
        // Markdown marks the block as code by four leading spaces. They are checked on each line
        // and then cut off, so the scenario is exactly what a reader would copy.
        ASSERT_EQ(line.rfind("    ", 0), 0u) << line;
        scenario_text += line.substr(4) + "\n";
    }
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the host opens it. The other tests rely on the same.
    std::ofstream(scenario) << scenario_text;
    const HostRun run = run_host(mTiny + " --seconds 4 --scenario " + scenario);
    EXPECT_EQ(run.status, 0) << scenario_text << run.output;
    EXPECT_NE(run.output.find("tiny: message 108 from 0 param 0\n"), std::string::npos) << run.output;
}

TEST(ZyrHostTest, AScenarioChangesTheFrameTimeAsItGoes)
{
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    // Two frames of 0.25 s, then frames of 0.5 s to the end of the run.
    std::ofstream(scenario) << "at 0.5 frames 0.5\n";
    const HostRun run = run_host(mTiny + " --seconds 2 --dt 0.25 --summary --scenario " + scenario);
    EXPECT_EQ(run.status, 0) << run.output;
    // 2 frames of 0.25 s reach 0.5 s, and the remaining 1.5 s take 3 frames of 0.5 s: 5 frames, 2
    // simulated seconds.
    EXPECT_NE(run.output.find("tiny: disable after 5 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("zyr-host: 5 frames, 2.00 simulated seconds"), std::string::npos) << run.output;

    // A zero, a missing and a non-numeric frame time are refused alike, with status 2 rather than
    // 4, because the scenario is rejected as a whole.
    for (const char* bad : {"at 1 frames 0\n", "at 1 frames\n", "at 1 frames fast\n"}) {
        std::ofstream(scenario) << bad;
        const HostRun refused = run_host(mTiny + " --scenario " + scenario);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.output.find("line 1: frames needs a frame time above 0"), std::string::npos)
            << refused.output;
    }
}

// A wait's held time is given apart from the seconds the scenario flew, which still run to the end.
TEST(ZyrHostTest, TheClosingLineGivesTheHeldTimeApart)
{
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    std::ofstream(scenario)
        << "set sim/flightmodel/failures/onground_any 1\n"
           "at 0.5 wait sim/flightmodel/failures/onground_any below 1 for 90 \"the wheels to lift\"\n";
    // The item stays at 1, so the wait runs to its limit of 90 s, or 1.5 min. The 2 s flown take 4
    // frames and the 90 s held take 180 more at 0.5 s each, hence 184 frames. A wait that runs out
    // does not make the run fail.
    const HostRun run = run_host(mTiny + " --seconds 2 --dt 0.5 --summary --scenario " + scenario);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("stand-in: scenario line 2: waited 1.5 min parked for the wheels to lift, and it "
                              "still reads 1\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("zyr-host: 184 frames, 2.00 simulated seconds, 90.00 more held parked (1.5 min), "),
              std::string::npos)
        << run.output;
}

TEST(ZyrHostTest, ScenarioAndDumpShowWhatThePluginDid)
{
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    const std::string dump = folder.path() + "/dump.txt";
    std::ofstream(scenario) << "# say hello twice, wave once\n"
                               "at 0.02 once zyr/tiny/hello\n"
                               "at 0.05 once zyr/tiny/hello\n"
                               "at 0.05 menu \"Tiny/Wave\"\n"
                               "at 0.05 message 108 0\n";
    const HostRun run = run_host(mTiny + " --seconds 0.1 --scenario " + scenario + " --dump " + dump);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tiny: hello 2\ntiny: menu wave\ntiny: message 108 from 0 param 0\n"), std::string::npos)
        << run.output;
    // Compares the entire dump, tabs and indentation included, so anything else the plug-in
    // registers must be added here. The 2 is the count left by the two hello commands.
    EXPECT_EQ(read_file(dump),
              "[datarefs]\nzyr/tiny/hellos\t2\n[commands]\nzyr/tiny/hello\tSay hello\n"
              "[menus]\nPlugins\n  Tiny\n    Wave\n[windows]\n");

    // The line is well formed but names a command that does not exist. That is found out only when
    // it runs, so the status is 4.
    std::ofstream(scenario) << "at 0 once zyr/tiny/nothing\n";
    const HostRun failing = run_host(mTiny + " --seconds 0.1 --scenario " + scenario);
    EXPECT_EQ(failing.status, 4) << failing.output;
    EXPECT_NE(failing.output.find("scenario line 1: no command zyr/tiny/nothing"), std::string::npos);

    // An unknown action is a fault of the scenario itself: status 2, even though the line before
    // it is valid.
    std::ofstream(scenario) << "at 0 once zyr/tiny/hello\nat 1 fly\n";
    const HostRun bad = run_host(mTiny + " --scenario " + scenario);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("line 2: unknown action \"fly\""), std::string::npos) << bad.output;
}

// A host before 11 as its 10.41 list gives it: no handle for what it lacks (and looking it up is
// no fault), a write ignored and counted where it is read-only, and no override asked where it
// has none; a host 11 as its own list gives the same items.
TEST(ZyrHostTest, AVersion10HostLacksAndRefusesWhatItsListSays)
{
    // Each entry is a name, a space and a type, with commas between entries. The list goes to the
    // plug-in in an environment variable set on this process, which the child inherits.
    const std::string items =
        "sim/flightmodel2/gear/on_ground int[],sim/flightmodel2/engines/starter_making_torque int[],"
        "sim/flightmodel/engine/ENGN_CHT_c float[],sim/flightmodel/position/true_airspeed float,"
        "sim/flightmodel/engine/ENGN_oil_temp_c float[],sim/cockpit2/annunciators/low_voltage int";
    struct Case {
        const char* version;
        std::vector<std::string> said; // for each item in its order
        const char* counts;
    };
    // "reads 1" marks an item that took the write, "reads 0" one that did not. The two counts add
    // up to the items reading 0: 2 + 1 = 3 for the first version and 3 + 2 = 5 for the second.
    // Items without a handle add to neither.
    const Case cases[] = {
        {"10410",
         {"no handle", "no handle", "reads 1", "reads 0", "reads 0", "reads 0"},
         "2 host misuses, 1 known read-only writes"},
        {"11550",
         {"reads 0", "reads 0", "reads 0", "reads 1", "reads 0", "reads 0"},
         "3 host misuses, 2 known read-only writes"},
    };
    ::setenv("ZYR_TINY_ITEMS", items.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const HostRun run = run_host(mTiny + " --seconds 0.05 --summary --version " + c.version, "write-items");
        EXPECT_EQ(run.status, 0) << run.output;
        std::istringstream names(items);
        std::size_t i = 0;
        // Walks the names and said in step, so each case needs one answer per item, in the same
        // order. The type after the space is cut off, since the plug-in reports the bare name.
        for (std::string item; std::getline(names, item, ','); ++i) {
            const std::string line = "tiny: " + item.substr(0, item.find(' ')) + ": " + c.said[i];
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        }
        EXPECT_NE(run.output.find(c.counts), std::string::npos) << run.output;
    }
    ::unsetenv("ZYR_TINY_ITEMS");
}

TEST(ZyrHostTest, ScreenshotSavesTheScreenAsAPicture)
{
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    const std::string picture = folder.path() + "/screen one.png";
    // The first path contains a space and so is quoted. The second leads to a folder that does not
    // exist: it must fail and set status 4 without spoiling the picture saved by the first.
    std::ofstream(scenario) << "at 0.05 screenshot \"" << picture << "\"\n"
                            << "at 0.05 screenshot " << folder.path() << "/no/such/folder/x.png\n";
    const HostRun run = run_host(mTiny + " --seconds 0.1 --scenario " + scenario);
    EXPECT_EQ(run.status, 4) << run.output;
    EXPECT_NE(run.output.find("scenario line 2: cannot write the screenshot"), std::string::npos) << run.output;
    // A PNG of the whole screen: the signature, then the header's width and height.
    const std::string png = read_file(picture);
    // Signature (8 bytes), chunk length (4) and chunk type (4) put the width at byte 16 and the
    // height at 20, ending at 24. Checking the size first keeps the reads below inside the string.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes, highest first, as PNG stores them. The casts matter because char may be
    // signed: 1920 is the bytes 0, 0, 7, 128, and 128 would otherwise turn negative and spoil the
    // sum.
    auto number = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
            (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(number(16), 1920);
    EXPECT_EQ(number(20), 1080);
}

TEST(ZyrHostTest, TheTraceHasALineOfTheNamedItemsAfterEveryFrame)
{
    ZYRTest::TempDir folder;
    const std::string scenario = folder.path() + "/scenario.txt";
    const std::string trace = folder.path() + "/trace.txt";
    // A scalar, then a float array of two elements the scenario sets after the first frame, then
    // an int array.
    std::ofstream(scenario) << "at 0.3 set sim/cockpit2/engine/actuators/mixture_ratio 0.5 0.25\n"
                               "set sim/aircraft/prop/acf_prop_type 1 2\n";
    const HostRun run = run_host(mTiny + " --seconds 1 --dt 0.5 --scenario " + scenario + " --trace " + trace +
                                 " --trace-items sim/time/paused,sim/cockpit2/engine/actuators/mixture_ratio,"
                                 "sim/aircraft/prop/acf_prop_type");
    EXPECT_EQ(run.status, 0) << run.output;
    std::istringstream lines(read_file(trace));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream numbers(line);
        rows.emplace_back();
        // Reads numbers until the line ends. Column 0 is the time, column 1 the paused flag, then
        // come the mixture elements and last the propeller types.
        for (double value = 0.0; numbers >> value;) {
            rows.back().push_back(value);
        }
    }
    ASSERT_EQ(rows.size(), 2u);
    // The row is written after the frame, so the first time is 0.5, not 0. Exact comparison works
    // because 0.5, 0.25 and 1.0 have exact binary forms.
    EXPECT_EQ(rows[0][0], 0.5);
    EXPECT_EQ(rows[1][0], 1.0);
    ASSERT_GE(rows[1].size(), 4u);
    // The set at 0.3 falls inside the first frame, so row 0 still shows 0 and row 1 the new 0.5
    // and 0.25.
    EXPECT_EQ(rows[0][2], 0.0);
    EXPECT_EQ(rows[1][1], 0.0);
    EXPECT_EQ(rows[1][2], 0.5);
    EXPECT_EQ(rows[1][3], 0.25);
    ASSERT_EQ(rows[0].size(), rows[1].size());
    // Every element of both arrays: as many for the propeller types as the catalogue gives.
    const std::size_t types = 16;
    // Time and the paused flag are 2 columns; anything beyond 2 + 16 belongs to the mixture array,
    // whose length is not fixed here.
    ASSERT_GT(rows[1].size(), 2 + types);
    // Counted from the end of the row, because the propeller array comes last and the length of
    // the array before it may vary. Its first two elements are the 1 and 2 set by the scenario.
    EXPECT_EQ(rows[1][rows[1].size() - types], 1.0);
    EXPECT_EQ(rows[1][rows[1].size() - types + 1], 2.0);
}

} // namespace
