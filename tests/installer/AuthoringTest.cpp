/*
 * Checks the package side of the installer: from an old and a new file each tool derives install
 * entries, and installing those entries over the old file must give the new one. The fixture keeps
 * the old file at its install path and the new one under new/, collects entries in one container
 * and captures std::cout to read the tools' notices. Pairs a tool cannot express must be refused
 * or throw, without leaving an entry behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/DataContainer.h"
#include "installer/InstallerCommandAcf.h"
#include "installer/InstallerCommandDiff.h"
#include "installer/InstallerCommandJSON.h"
#include "installer/InstallerCommandLineReplace.h"
#include "installer/InstallerCommandLua.h"
#include "installer/InstallerCommandSnd.h"
#include "installer/InstallerCommandTextReplace.h"
#include "installer/PackageAuthoring.h"
#include "installer/XPlaneInstaller.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

// The package side writes entries that, installed over the old file, give the new one.
class AuthoringTest : public ::testing::Test
{
protected:
    // Works from inside the package's data folder, where the tests later look for the generated
    // .stx files. The .keep file is written first so that the folder exists for chdir.
    AuthoringTest()
    {
        aircraft.write("plugins/ZYR/data/installation/.keep", "");
        char here[4096];
        // The destructor needs some folder to return to, so the root is used if the current one
        // cannot be read.
        previous = ::getcwd(here, sizeof(here)) != nullptr ? here : "/";
        EXPECT_EQ(::chdir(aircraft.path("plugins/ZYR/data/installation").c_str()), 0);
        old_cout = std::cout.rdbuf(printed.rdbuf());
    }
    // Runs before the members are destroyed: std::cout must not keep pointing at the buffer in
    // printed, and the process should not stay in the temporary folder.
    ~AuthoringTest() override
    {
        std::cout.rdbuf(old_cout);
        EXPECT_EQ(::chdir(previous.c_str()), 0);
    }
    void old_and_new(const std::string& name, const std::string& before, const std::string& after)
    {
        aircraft.write(name, before);
        aircraft.write("new/" + name, after);
    }
    std::string old_path(const std::string& name) { return aircraft.path(name); }
    std::string new_path(const std::string& name) { return aircraft.path("new/" + name); }
    // Installs everything collected in entries so far, not just the last one. The fatal check ends
    // this helper only, and the calling test carries on.
    void install_gives(const std::string& name, const std::string& expected)
    {
        InstallerTest::ListedHotSpots hotspots;
        FakeSimAdapter sim;
        XPlaneInstaller installer(hotspots, entries, sim, aircraft.folder);
        ASSERT_TRUE(installer.install()) << log.text();
        EXPECT_EQ(aircraft.read(name), expected);
    }

    InstallerTest::TempAircraft aircraft;
    ZYRTest::LogCapture log;
    DataContainer entries;
    std::string previous;
    std::stringstream printed;
    // Borrowed from std::cout and handed back in the destructor, never deleted here.
    std::streambuf* old_cout;
};

TEST_F(AuthoringTest, AircraftFileChanges)
{
    // The new file already has its keys in sorted order. The installer writes them sorted, so any
    // other order would fail the byte comparison at the end.
    old_and_new(
        "a.acf",
        "A\nPROPERTIES_BEGIN\nP acf/_name Baron\nP _obja/count 1\nP _obja/0/f a.obj\nP gone 1\nP k 1\nPROPERTIES_END\n",
        "A\nPROPERTIES_BEGIN\nP _obja/0/f a.obj\nP _obja/1/f zyr.obj\nP _obja/1/x 2.5\nP _obja/count 2\n"
        "P acf/_name Baron + ZYR\nP k 2\nP new v a l\nPROPERTIES_END\n");
    InstallerCommandAcf::to_datareceiver(entries, old_path("a.acf"), new_path("a.acf"), "a.acf",
                                         "plugins/ZYR/data/installation/", 0);
    // Lost keys get a minus. Object 1 is not in the old file and is written as _newobja, so that
    // it is numbered at install time by what the aircraft then holds.
    EXPECT_EQ(
        aircraft.read("plugins/ZYR/data/installation/0.stx"),
        "-gone -\n_newobja/1/f zyr.obj\n_newobja/1/x 2.5\n_obja/count 2\nacf/_name Baron + ZYR\nk 2\nnew v a l\n");
    // The list carries the full name, but the installer adds its suffix to the existing one, so
    // Baron becomes "Baron + ZYR" once and not twice.
    install_gives("a.acf", aircraft.read("new/a.acf"));
}

TEST_F(AuthoringTest, SoundFileEdits)
{
    const std::string block =
        "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME /eng\n\tEVENT_START_COND a == 1\nEND_SOUND_ATTACHMENT\n";
    const std::string other = "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME /wind\nEND_SOUND_ATTACHMENT\n";
    // Two edits the sound command can express: changed start and end conditions in one attachment,
    // and another attachment commented out as a whole.
    old_and_new(
        "a.snd", "A\n" + block + other,
        "A\nBEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME /eng\n    EVENT_START_COND zyr == 0\n    EVENT_END_COND zyr == 1\n"
        "END_SOUND_ATTACHMENT\n#BEGIN_SOUND_ATTACHMENT\n#\tEVENT_NAME /wind\n#END_SOUND_ATTACHMENT\n");
    ASSERT_TRUE(InstallerCommandSnd::to_datareceiver(entries, old_path("a.snd"), new_path("a.snd"), "a.snd", 0));
    EXPECT_NE(printed.str().find("--- Snd command can be used! :-)"), std::string::npos);
    install_gives("a.snd", aircraft.read("new/a.snd"));

    // Attachments are matched by position, so one that is missing, added or moved makes the pair
    // unusable.
    const struct {
        std::string after;
        const char* notice;
    } refused[] = {
        {"A\n" + block, "Sound events count differs between the two files!"},
        {"A\n" + other + block, "The files do not match"},
        {"A\n#" + block + other + block, "Sound events count differs"},
    };
    for (const auto& c : refused) {
        aircraft.write("new/a.snd", c.after);
        // A fresh container per case, so a size of 0 proves that the refusal came before anything
        // was stored.
        DataContainer store;
        EXPECT_FALSE(InstallerCommandSnd::to_datareceiver(store, old_path("a.snd"), new_path("a.snd"), "a.snd", 0));
        EXPECT_NE(printed.str().find(c.notice), std::string::npos) << c.notice;
        EXPECT_EQ(store.size(), 0u);
    }
    // Both attachments are named /eng and only the second is commented out. The name cannot tell
    // them apart, so the tool refuses.
    aircraft.write("a.snd", "A\n" + block + block);
    aircraft.write("new/a.snd", "A\n" + block + "#BEGIN_SOUND_ATTACHMENT\n#\tEVENT_NAME /eng\n#END_SOUND_ATTACHMENT\n");
    EXPECT_FALSE(InstallerCommandSnd::to_datareceiver(entries, old_path("a.snd"), new_path("a.snd"), "a.snd", 1));
    EXPECT_NE(printed.str().find("/eng is commented only sometime..."), std::string::npos);
}

TEST_F(AuthoringTest, TextReplacementsAndTheirCheck)
{
    old_and_new("a.txt", "gauge needle value = 1\nshort\nkeep\n", "gauge needle value = 12345678901\nlong\nkeep\n");
    ASSERT_TRUE(InstallerCommandTextReplace::to_datareceiver(entries, old_path("a.txt"), new_path("a.txt"), "a.txt", 0,
                                                             true, true, false, ""));
    EXPECT_TRUE(entries.has_key("act.0.backup"));
    install_gives("a.txt", "gauge needle value = 12345678901\nlong\nkeep\n");

    // The shared start and end of a line are cut away only if enough text is left: the 16
    // characters of alpha_beta_gamma stand alone, but "second" against "third" keeps the whole
    // line. In the last row nothing of the old line would remain, so it is kept whole too. Short
    // search texts would match in too many places.
    const struct {
        const char* old_line;
        const char* new_line;
        const char* old_part;
        const char* new_part;
    } diffs[] = {
        {"abc", "abd", "abc", "abd"},
        {"throttle position = 10", "throttle position = 20", "throttle position = 10", "throttle position = 20"},
        {"local v = f(alpha_beta_gamma)", "local v = f(zeta_eta_theta_x)", "alpha_beta_gamma", "zeta_eta_theta_x"},
        {"local value = compute(first, second)", "local value = compute(first, third)",
         "local value = compute(first, second)", "local value = compute(first, third)"},
        {"aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaX", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaX"},
    };
    for (const auto& d : diffs) {
        // The pair holds the new text first and the old text second.
        const auto parts = InstallerCommandTextReplace::get_diffs(d.old_line, d.new_line);
        EXPECT_EQ(parts.second, d.old_part) << d.old_line;
        EXPECT_EQ(parts.first, d.new_part) << d.old_line;
    }

    // The differing part, parameter_one, also stands in the second line, which is meant to stay. A
    // text replacement would change both.
    old_and_new("b.txt", "call(first, parameter_one)\nother(first, parameter_one)\n",
                "call(first, replacement_x)\nother(first, parameter_one)\n");
    EXPECT_FALSE(InstallerCommandTextReplace::can_use_text_replace_method(old_path("b.txt"), new_path("b.txt")));
    EXPECT_NE(printed.str().find("is present more times but is not always replaced"), std::string::npos);
    // The same old line would need two different replacements, which a search for its text cannot
    // give.
    old_and_new("c.txt", "x = 1\nx = 1\n", "x = 2\nx = 3\n");
    EXPECT_FALSE(InstallerCommandTextReplace::to_datareceiver(entries, old_path("c.txt"), new_path("c.txt"), "c.txt", 1,
                                                              true, true, true, ""));
    EXPECT_NE(printed.str().find("--- Text replace method failed"), std::string::npos);

    old_and_new("d.txt", "header\n-- start\nA\n", "other header\nmore\n-- start\nA\n");
    EXPECT_TRUE(InstallerCommandTextReplace::files_has_diffs(old_path("d.txt"), new_path("d.txt"), ""));
    // With a start marker only the text from that line on is compared, so the different headers do
    // not count. Blanks around the marker are ignored.
    EXPECT_FALSE(InstallerCommandTextReplace::files_has_diffs(old_path("d.txt"), new_path("d.txt"), "  -- start "));
}

TEST_F(AuthoringTest, LineRangesScriptsPatchesAndJson)
{
    old_and_new("a.txt", "1\n2\n3\n", "1\ntwo  \n3\n");
    InstallerCommandLineReplace::to_datareceiver(entries, old_path("a.txt"), new_path("a.txt"), "a.txt", 0);
    const std::string lua_old = "if a then\n  call()\nelse\n  other()\nend\nx = 1\n";
    old_and_new("a.lua", lua_old, "--if a then\n  call()\n--else\n  other()\n--end\nx = 2\n");
    InstallerCommandLua::to_datareceiver(entries, old_path("a.lua"), new_path("a.lua"), "a.lua", 1, true);
    // Four script lines change, yet there is no third replacement: the tool gathers changes
    // instead of writing one for each line.
    EXPECT_FALSE(entries.has_key("act.1.rpl.2.f"));
    old_and_new("notes.txt", "first\nsecond caf\xc3\xa9\nthird\n", "first\nsecond caf\xc3\xa9, patched\nthird\n");
    InstallerCommandDiff::to_datareceiver(entries, old_path("notes.txt"), new_path("notes.txt"), "notes.txt",
                                          "plugins/ZYR/data/installation/", 2, 1.0f);
    old_and_new("a.json", "{\"a\": 1, \"b\": [1]}", "{\"a\": 2, \"b\": [1, \"\xc3\xa9\"]}");
    InstallerCommandJSON::to_datareceiver(entries, old_path("a.json"), new_path("a.json"), "a.json", 3);

    InstallerTest::ListedHotSpots hotspots;
    FakeSimAdapter sim;
    // All four kinds of entry are installed in one run, under the numbers 0 to 3.
    XPlaneInstaller installer(hotspots, entries, sim, aircraft.folder);
    ASSERT_TRUE(installer.install()) << log.text();
    // The blanks at the end of "two  " are lost on the way, so the result is compared with a
    // literal and not with the new file.
    EXPECT_EQ(aircraft.read("a.txt"), "1\ntwo\n3\n");
    EXPECT_EQ(aircraft.read("a.lua"), aircraft.read("new/a.lua"));
    EXPECT_EQ(aircraft.read("notes.txt"), aircraft.read("new/notes.txt"));
    // The JSON file is written anew with an indent of four, and the accented letter stays UTF-8
    // instead of becoming an escape.
    EXPECT_EQ(aircraft.read("a.json"), "{\n    \"a\": 2,\n    \"b\": [\n        1,\n        \"\xc3\xa9\"\n    ]\n}\n");
    EXPECT_THROW(InstallerCommandJSON::to_datareceiver(entries, old_path("none.json"), new_path("a.json"), "a", 4),
                 std::string);
}

TEST_F(AuthoringTest, AMissingOldOrNewFileStopsTheEntryAndNamesTheFile)
{
    old_and_new("a.txt", "1\n", "2\n");
    using Author = std::function<void(const std::string&, const std::string&)>;
    // The lambdas share the fixture's entries, so anything stored by one failed call would still
    // be seen in later rounds.
    const std::vector<std::pair<const char*, Author>> authors = {
        {"line replace",
         [&](const std::string& from, const std::string& to) {
             InstallerCommandLineReplace::to_datareceiver(entries, from, to, "a.txt", 0);
         }},
        {"lua",
         [&](const std::string& from, const std::string& to) {
             InstallerCommandLua::to_datareceiver(entries, from, to, "a.txt", 0, false);
         }},
        {"json",
         [&](const std::string& from, const std::string& to) {
             InstallerCommandJSON::to_datareceiver(entries, from, to, "a.txt", 0);
         }},
    };
    for (const auto& author : authors) {
        SCOPED_TRACE(author.first);
        // One file is missing at a time, which shows that the error names the right one of the
        // two.
        for (const bool old_missing : {true, false}) {
            const std::string missing = old_missing ? old_path("none.txt") : new_path("none.txt");
            try {
                author.second(old_missing ? missing : old_path("a.txt"), old_missing ? new_path("a.txt") : missing);
                ADD_FAILURE() << "no error for " << missing;
            } catch (const std::string& error) {
                EXPECT_EQ(error, "Cannot open " + missing);
            }
            // Both files have to be read before the entry is begun, or half an entry would be
            // left.
            EXPECT_FALSE(entries.has_key("act.0"));
        }
    }
}

TEST_F(AuthoringTest, ToolPrintsTheEntryLines)
{
    old_and_new("notes.txt", "first\nsecond\n", "first\nsecond, patched\n");
    // The code is 0 on success, 1 if a file cannot be opened, and 2 for an unknown command or too
    // few arguments. Line numbers in the printed entry count from 1, so the changed second line
    // gives from=2 and to=2.
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* printed;
    } cases[] = {
        {{"applydiff", old_path("notes.txt"), new_path("notes.txt"), "notes.txt", "4"},
         0,
         "act.4=applydiff\nact.4.src=plugins/ZYR/data/installation/4.stx\nact.4.dest=notes.txt\n"},
        {{"replaceline", old_path("notes.txt"), new_path("notes.txt"), "notes.txt", "0"},
         0,
         "act.0=replaceline\nact.0.src=notes.txt\nact.0.rpl.0.from=2\nact.0.rpl.0.to=2\nact.0.rpl.0.c=second, "
         "patched\n"},
        {{"replaceline", old_path("none.txt"), new_path("notes.txt"), "notes.txt", "0"}, 1, ""},
        {{"delete", old_path("notes.txt"), new_path("notes.txt"), "notes.txt", "0"}, 2, ""},
        {{"json"}, 2, ""},
    };
    for (const auto& c : cases) {
        // Entry lines go to this stream and not to std::cout, and a failed run must leave it
        // empty.
        std::stringstream out;
        EXPECT_EQ(PackageAuthoring::run(c.arguments, out), c.code) << c.arguments[0];
        EXPECT_EQ(out.str(), c.printed);
    }
    // The printed src line is useful only if the patch it names was written as well. The 4 comes
    // from the last argument.
    EXPECT_TRUE(aircraft.exists("plugins/ZYR/data/installation/4.stx"));
}

} // namespace
} // namespace ZYR
