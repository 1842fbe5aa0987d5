/*
 * Covers the three commands that edit text files: replacetext, lua and replaceline. Each table
 * gives a file's content, the replacements and the exact result, and round_trip() installs,
 * compares and removes again. The first two look for texts, which are stored scrambled;
 * replaceline goes by line numbers and takes its text plain. The last test holds the cases that
 * change nothing, either because the target is missing or because a text or key is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::scrambled;
using TextCommandsTest = InstallerTest::InstallerRunTest;

struct Case {
    const char* name;
    std::string content;
    // Pairs of the text to find and the one to put in its place; they are numbered in this order,
    // which matters when several fit the same line.
    std::vector<std::pair<std::string, std::string>> replaces;
    std::string expected;
};

// Numbers the pairs from 0, as in rpl.0.f for the text to find and rpl.0.c for its replacement,
// and scrambles both.
void add_pairs(std::map<std::string, std::string>& keys, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    for (std::size_t m = 0; m < pairs.size(); ++m) {
        keys["rpl." + std::to_string(m) + ".f"] = scrambled(pairs[m].first);
        keys["rpl." + std::to_string(m) + ".c"] = scrambled(pairs[m].second);
    }
}

TEST_F(TextCommandsTest, ReplaceTextChangesTheFirstMatchingLineOfEachReplacement)
{
    // A replacement is used up by the first line it fits, and a line takes one replacement: with k
    // to 1 and k to 2, three lines of k become 1, 2 and k. In the last case "a" takes the first
    // "ab" and makes it "1b", which leaves the second line to "ab". Changed lines end in \n even
    // where they had \r\n, and a last line without a line break gets one.
    const Case cases[] = {
        {"exact keeps indentation", "a\n \t value = 1  \nb", {{"value = 1", "value = 2"}}, "a\n \t value = 2\nb\n"},
        {"contained drops indentation", "  x = old + 1\r\n", {{"old", "new"}}, "x = new + 1\n"},
        {"same find twice", "k\nk\nk\n", {{"k", "1"}, {"k", "2"}}, "1\n2\nk\n"},
        {"letter case", "Value\n", {{"value", "x"}}, "Value\n"},
        {"empty find", "first\nsecond\n", {{"", "X"}}, "Xfirst\nsecond\n"},
        {"crlf kept on unchanged lines", "a\r\nb\r\n", {{"b", "c"}}, "a\r\nc\n"},
        {"empty file", "", {{"a", "b"}}, ""},
        {"one line taken by the first", "ab\nab\n", {{"a", "1"}, {"ab", "2"}}, "1b\n2\n"},
    };
    for (const Case& c : cases) {
        store = InstallerTest::MapStore();
        aircraft.write("cfg/panel.txt", c.content);
        std::map<std::string, std::string> keys{{"src", "cfg/panel.txt"}};
        add_pairs(keys, c.replaces);
        add(0, "replacetext", keys);
        SCOPED_TRACE(c.name);
        // The removal has to bring back the original line endings too, including a missing one at
        // the end.
        round_trip("cfg/panel.txt", c.expected);
    }
    // Comes from the empty file, the one case where "a" is looked for and not found. The
    // installation still succeeds, and the log has the text in readable form.
    EXPECT_TRUE(log.contains("Line not found: \"a\""));
}

TEST_F(TextCommandsTest, LuaFollowsTheBlocksOfCommentedIfHeads)
{
    // The else is indented and the end is not, to show where the comment marks go.
    const std::string block = "if a then\n  call()\n  else\n  other()\nend\n";
    // Commenting out an if head also comments its else and end, while the lines between stay. The
    // marks for those go in front of the indentation, so "  else" becomes "--  else"; the head
    // keeps its indentation before the new text. A head replaced by another one, or an if closed
    // on its own line, leaves later lines alone. Unlike replacetext, a find text must be the whole
    // line apart from blanks at the ends: "x" does not fit "local v = x".
    const Case cases[] = {
        {"commented head",
         block,
         {{"if a then", "--if a then"}},
         "--if a then\n  call()\n--  else\n  other()\n--end\n"},
        {"other head text", block, {{"if a then", "if b then"}}, "if b then\n  call()\n  else\n  other()\nend\n"},
        {"nested unreplaced block",
         "  if a then\n if b then\nelse\nend\nelse\nend\n",
         {{"if a then", "--if a then"}},
         "  --if a then\n if b then\nelse\nend\n--else\n--end\n"},
        {"inner loop closes the block",
         "if a then\nfor i=1,2 do\nend\nend\n",
         {{"if a then", "--if a then"}},
         "--if a then\nfor i=1,2 do\n--end\nend\n"},
        {"one-line if",
         "if a then b() end\nend\n",
         {{"if a then b() end", "--if a then b() end"}},
         "--if a then b() end\nend\n"},
        {"end outside blocks", "x\nend\n", {{"end", "-- end"}}, "x\n-- end\n"},
        {"part of a line", "local v = x\n", {{"x", "y"}}, "local v = x\n"},
        {"trimmed texts", "\t  v = 1 \r\n", {{"  v = 1 ", " v = 2  "}}, "\t  v = 2\n"},
    };
    for (const Case& c : cases) {
        store = InstallerTest::MapStore();
        aircraft.write("scripts/a.lua", c.content);
        std::map<std::string, std::string> keys{{"src", "scripts/a.lua"}};
        add_pairs(keys, c.replaces);
        add(0, "lua", keys);
        SCOPED_TRACE(c.name);
        round_trip("scripts/a.lua", c.expected);
    }
}

TEST_F(TextCommandsTest, ReplaceLineReplacesNumberedRanges)
{
    const std::string five = "1\n2\r\n3\n4\n5\n";
    const struct {
        const char* name;
        std::string content;
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string>> ranges;
        std::string expected;
    } cases[] = {
        {"one line", five, {{3, 3, "three"}}, "1\n2\r\nthree\n4\n5\n"},
        {"insert before", five, {{2, 1, "new"}}, "1\nnew\n2\r\n3\n4\n5\n"},
        {"insert before the first", five, {{1, 0, "new"}}, "new\n1\n2\r\n3\n4\n5\n"},
        {"the last number there is", "1\n", {{4294967295u, 4294967295u, "x"}}, "1\nx\n"},
        {"escaped line break", five, {{1, 2, "a\\nb"}}, "a\nb\n3\n4\n5\n"},
        {"beyond the end", "1\n2", {{9, 9, "x"}}, "1\n2x\n"},
        {"out of order", five, {{4, 4, "four"}, {2, 2, "two"}}, "1\n2\r\n3\nfour\ntwo\n5\n"},
        {"long line counts twice", std::string(5000, 'l') + "\nz\n", {{2, 2, "X"}}, std::string(4095, 'l') + "X\nz\n"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        aircraft.write("a.txt", c.content);
        std::map<std::string, std::string> keys{{"src", "a.txt"}};
        for (std::size_t m = 0; m < c.ranges.size(); ++m) {
            const std::string prefix = "rpl." + std::to_string(m) + ".";
            keys[prefix + "from"] = std::to_string(std::get<0>(c.ranges[m]));
            keys[prefix + "to"] = std::to_string(std::get<1>(c.ranges[m]));
            // Stored as it is, without scrambling; a backslash followed by n in it becomes a line
            // break in the file.
            keys[prefix + "c"] = std::get<2>(c.ranges[m]);
        }
        add(0, "replaceline", keys);
        SCOPED_TRACE(c.name);
        round_trip("a.txt", c.expected);
    }
}

TEST_F(TextCommandsTest, MissingTargetsAndMultiLineTexts)
{
    aircraft.write("a.txt", "a\n");
    // For these commands a missing target file is logged and the installation goes on, with no
    // optional key needed. A real line break in a text, or a missing src key, stops it, and the
    // message names the key.
    const struct {
        const char* word;
        std::map<std::string, std::string> keys;
        bool installs;
        const char* log;
    } cases[] = {
        {"replacetext",
         {{"src", "none.txt"}, {"rpl.0.f", "a"}, {"rpl.0.c", "b"}},
         true,
         "Installation: cannot open file \""},
        {"lua", {{"src", "none.lua"}}, true, "Installation: cannot open file"},
        {"replaceline",
         {{"src", "none.txt"}, {"rpl.0.from", "1"}, {"rpl.0.to", "1"}},
         true,
         "Installation: cannot open file"},
        {"replacetext", {{"src", "a.txt"}, {"rpl.0.f", "a"}, {"rpl.0.c", "b\nc"}}, false, "act.0.rpl.0.c"},
        {"lua", {{"src", "a.txt"}, {"rpl.0.f", "a\r"}, {"rpl.0.c", "b"}}, false, "act.0.rpl.0.f"},
        {"replaceline",
         {{"src", "a.txt"}, {"rpl.0.from", "1"}, {"rpl.0.to", "1"}, {"rpl.0.c", "x\ny"}},
         false,
         "act.0.rpl.0.c"},
        {"replacetext", {}, false, "ZYR Installation: Key not foundact.0.src"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        log.clear();
        add(0, c.word, c.keys);
        // Taken anew for each case and compared whole, so a run that succeeds without finding its
        // file must not leave anything new behind either.
        const auto before = aircraft.snapshot();
        EXPECT_EQ(install(), c.installs) << c.word;
        EXPECT_TRUE(log.contains(c.log)) << log.text();
        // A file that cannot be opened is reported once as such, not again as lines that were not
        // found.
        EXPECT_FALSE(log.contains("Line not found"));
        EXPECT_EQ(aircraft.snapshot(), before);
    }
}

} // namespace
} // namespace ZYR
