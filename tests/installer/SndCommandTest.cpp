/*
 * Runs the snd command over a small sound file and compares the result byte for byte. The file is
 * made of blocks between BEGIN_SOUND_ATTACHMENT and END_SOUND_ATTACHMENT; numbered edits pick
 * blocks by name and comment them out or add and remove conditions. The fixture's round_trip()
 * then removes the installation and checks that the folder is as it was.
 */
#include <gtest/gtest.h>

#include "InstallerFixture.h"

namespace ZYR {
namespace {

using SndCommandTest = InstallerTest::InstallerRunTest;

// One line ends in \r\n, to show that lines the command does not edit keep their own ending.
const std::string mBlockA = "BEGIN_SOUND_ATTACHMENT\n"
                            "\tEVENT_NAME /engine/start\n"
                            "\tEVENT_START_COND eng == 1\r\n"
                            "\tEVENT_END_COND eng == 0\n"
                            "END_SOUND_ATTACHMENT\n";
// The edits find this block by its SNAPSHOT_NAME, although blanks surround the name and an
// EVENT_NAME stands above it.
const std::string mBlockB = "BEGIN_SOUND_ATTACHMENT\n"
                            "\tEVENT_NAME /ignored\n"
                            "\tSNAPSHOT_NAME  /snap/one \n"
                            "END_SOUND_ATTACHMENT\n";
// The first block comes twice, so an edit that stopped at the first match would be noticed.
const std::string mSound = "A\n1000\nACF_SOUNDS\n\n" + mBlockA + "\n" + mBlockB + "\n" + mBlockA;

TEST_F(SndCommandTest, EditsEveryBlockOfTheNameAndRemovesTheEditsAgain)
{
    const struct {
        std::map<std::string, std::string> keys;
        std::string expected;
    } cases[] = {
        {{{"0.id", "/snap/one"}, {"0.commented", "1"}},
         "A\n1000\nACF_SOUNDS\n\n" + mBlockA +
             "\n#BEGIN_SOUND_ATTACHMENT\n#\tEVENT_NAME /ignored\n"
             "#\tSNAPSHOT_NAME  /snap/one \n#END_SOUND_ATTACHMENT\n\n" +
             mBlockA},
        {{{"0.id", "/engine/start"},
          {"0.startEvent.0", "a > 1"},
          {"0.startEvent.1", "b > 1"},
          {"0.endEvent.0", "c < 1"},
          {"0.removedEndEvent.0", "eng == 0"},
          {"0.removedStartEvent.0", "b >"},
          {"0.removedStartEvent.1", "b > 1"}},
         [] {
             // "eng == 0" is taken out and two start conditions are asked for, but "b > 1" is also
             // in the removals and so does not appear. The removal "b >" takes nothing, as a
             // condition has to match as a whole. New lines go in before the end of the block,
             // indented by four spaces.
             const std::string edited = "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME /engine/start\n"
                                        "\tEVENT_START_COND eng == 1\r\n"
                                        "    EVENT_START_COND a > 1\n    EVENT_END_COND c < 1\n"
                                        "END_SOUND_ATTACHMENT\n";
             return "A\n1000\nACF_SOUNDS\n\n" + edited + "\n" + mBlockB + "\n" + edited;
         }()},
        // "commented" other than "1", and names no block holds, change nothing.
        {{{"0.id", "/snap/one"}, {"0.commented", "true"}, {"1.id", "/nothing"}, {"1.commented", "1"}}, mSound},
        // The edits end at the first missing id.
        {{{"0.id", "/x"}, {"2.id", "/snap/one"}, {"2.commented", "1"}}, mSound},
    };
    for (const auto& c : cases) {
        // An empty store for each case, or keys such as 1.id would carry over from the one before.
        store = InstallerTest::MapStore();
        aircraft.write("B58.snd", mSound);
        std::map<std::string, std::string> keys = c.keys;
        keys["src"] = "B58.snd";
        add(0, "snd", keys);
        round_trip("B58.snd", c.expected);
    }
}

TEST_F(SndCommandTest, UnclosedBlockAndRepeatedComment)
{
    // The second block has no end line, and the edit for its name y leaves it unchanged.
    const std::string sound = "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME x\nEND_SOUND_ATTACHMENT\n"
                              "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME y\n";
    aircraft.write("a.snd", sound);
    add(0, "snd",
        {{"src", "a.snd"}, {"0.id", "x"}, {"0.commented", "1"}, {"1.id", "y"}, {"1.commented", "1"}, {"backup", "0"}});
    ASSERT_TRUE(install());
    // The second run works on the result of the first. The block is still found by its name behind
    // the "#", so each of its lines gets another one.
    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("a.snd"),
              "##BEGIN_SOUND_ATTACHMENT\n##\tEVENT_NAME x\n##END_SOUND_ATTACHMENT\n"
              "BEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME y\n");
}

TEST_F(SndCommandTest, MissingFileAndLineBreaksInConditions)
{
    // optional excuses a missing file but not a missing src key. A line break in a condition is
    // refused by key name, since the text after it would become a line of its own in the sound
    // file, here an early end of the block.
    const struct {
        std::map<std::string, std::string> keys;
        bool installs;
        const char* error;
    } cases[] = {
        {{{"src", "none.snd"}, {"optional", "true"}}, true, ""},
        {{{"src", "none.snd"}}, false, "Cannot open "},
        {{{"src", "a.snd"}, {"0.id", "x"}, {"0.startEvent.0", "a\nEND_SOUND_ATTACHMENT"}},
         false,
         "act.0.0.startEvent.0"},
        {{{"optional", "true"}}, false, "Key not foundact.0.src"},
    };
    aircraft.write("a.snd", mSound);
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        // Cleared so that a message from the case before cannot satisfy this one.
        log.clear();
        add(0, "snd", c.keys);
        EXPECT_EQ(install(), c.installs);
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        // Whether or not the run succeeds, the existing file stays as it was and the missing one
        // is not created.
        EXPECT_EQ(aircraft.read("a.snd"), mSound);
        EXPECT_FALSE(aircraft.exists("none.snd"));
    }
}

} // namespace
} // namespace ZYR
