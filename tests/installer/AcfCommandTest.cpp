/*
 * Checks how a list of property changes is merged into the property block of an aircraft file,
 * comparing whole files byte for byte. Some tests go through the installer entry with install,
 * uninstall and log, while others run InstallerCommandAcf directly on two files. In both cases the
 * aircraft file and the change list must be written first, and the merged block comes out sorted
 * by key.
 */
#include <gtest/gtest.h>

#include "installer/InstallerCommandAcf.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::InstallerRunTest;
using AcfCommandTest = InstallerRunTest;

// Holds the awkward cases: unsorted keys, a key given twice, a property without a value, text
// after the block with another line ending, and a last line without a line break.
const char* const mAircraft = "I\n1100 Version\nACF\nPROPERTIES_BEGIN\n"
                              "P acf/_name Baron\nP _obja/count 5\nP acf/_descrip My plane\n"
                              "P b/key 1\nP a/key 2\nP dup 1\nP dup 2\nP lonely\n"
                              "PROPERTIES_END\ntrailing line\r\nno end";

TEST_F(AcfCommandTest, MergesChangesInKeyOrderAndRemovesThemAgain)
{
    aircraft.write("B58.acf", mAircraft);
    // A leading minus removes a key, blanks around a line are dropped, and a line without a value
    // is skipped. The first of two changes to a/key wins, so 9 is written and not 10.
    aircraft.write("plugins/ZYR/data/installation/b58.stx",
                   "a/key 9\n-b/key x\n  _newobja/0/_v10_att_file_stl foo.obj  \n_newobja/0/_v10_att_x 1.5\n"
                   "_newobja/1/_v10_att_file_stl bar.obj\nnew/key spaced value here\nnoblank\na/key 10\n");
    add(0, "acf", {{"src", "plugins/ZYR/data/installation/b58.stx"}, {"dest", "B58.acf"}});
    // Five objects exist, so new objects 0 and 1 become 5 and 6 and the count becomes 7. Of the
    // two dup lines the first stays. Text outside the block keeps its bytes, including \r\n and
    // the open end.
    round_trip("B58.acf",
               "I\n1100 Version\nACF\nPROPERTIES_BEGIN\n"
               "P _obja/5/_v10_att_file_stl foo.obj\nP _obja/5/_v10_att_x 1.5\nP _obja/6/_v10_att_file_stl bar.obj\n"
               "P _obja/count 7\nP a/key 9\nP acf/_descrip My plane\nP acf/_name Baron + ZYR\nP dup 1\n"
               "P lonely\nP new/key spaced value here\nPROPERTIES_END\ntrailing line\r\nno end");
}

TEST_F(AcfCommandTest, NumbersNewObjectsAndNamesTheAircraft)
{
    // New objects are numbered in text order of their keys, so 10 comes before 2 and gets number
    // 5. Without a count numbering starts at 0 and a count is added. An existing aircraft name can
    // be neither removed nor replaced and only gains the suffix, while a name the aircraft lacks
    // is taken as given. A removal uses the key literally, even when it starts with _newobja.
    const struct {
        const char* block;
        const char* changes;
        const char* expected;
    } cases[] = {
        {"P _obja/count 5\n", "_newobja/2/f two\n_newobja/10/f ten\n",
         "P _obja/5/f ten\nP _obja/6/f two\nP _obja/count 7\n"},
        {"P x 1\n", "_newobja/3/f one\n", "P _obja/0/f one\nP _obja/count 1\nP x 1\n"},
        {"P acf/_name Cub\n", "-acf/_name x\n", "P acf/_name Cub + ZYR\n"},
        {"P acf/_name Cub\n", "acf/_name Other\n", "P acf/_name Cub + ZYR\n"},
        {"P x 1\n", "acf/_name Other\n", "P acf/_name Other\nP x 1\n"},
        {"P x 1\nP x 2\n", "", "P x 1\n"},
        {"P _newobja/1/f kept\n", "-_newobja/1/f x\n", ""},
    };
    for (const auto& c : cases) {
        aircraft.write("a.acf", std::string("A\nPROPERTIES_BEGIN\n") + c.block + "PROPERTIES_END\n");
        aircraft.write("changes.txt", c.changes);
        InstallerCommandAcf command(aircraft.path("changes.txt"), aircraft.path("a.acf"), false);
        // The same file is rewritten for each case, so no backup is wanted.
        command.backup_active(false);
        command.execute();
        EXPECT_EQ(aircraft.read("a.acf"), std::string("A\nPROPERTIES_BEGIN\n") + c.expected + "PROPERTIES_END\n")
            << c.changes;
    }
}

// Properties with empty values are the aircraft's own data: they stay, and every line
// the merge leaves alone comes out as it was read.
TEST_F(AcfCommandTest, LinesTheMergeLeavesAloneAreWrittenAsRead)
{
    // Covers a blank with no value behind it, no blank at all, two blanks before the value and a
    // \r\n ending. Parsing and rebuilding these lines would lose such details.
    aircraft.write("a.acf",
                   "A\nPROPERTIES_BEGIN\nP acf/_name Cub\nP acf/_descrip \nP acf/_tailnum \n"
                   "P acf/_cgY  1.5\r\nP acf/_ICAO\nP zz old\nPROPERTIES_END\n");
    aircraft.write("changes.txt", "zz new\n");
    InstallerCommandAcf command(aircraft.path("changes.txt"), aircraft.path("a.acf"), false);
    command.backup_active(false);
    command.execute();
    // Sorting goes by byte value, which puts _ICAO before _cgY because capitals come first.
    EXPECT_EQ(aircraft.read("a.acf"),
              "A\nPROPERTIES_BEGIN\nP acf/_ICAO\nP acf/_cgY  1.5\r\nP acf/_descrip \n"
              "P acf/_name Cub + ZYR\nP acf/_tailnum \nP zz new\nPROPERTIES_END\n");
}

TEST_F(AcfCommandTest, FileWithoutBlockGetsOneAtItsEnd)
{
    aircraft.write("a.acf", "A\n1100\n");
    aircraft.write("changes.txt", "k v\n");
    InstallerCommandAcf command(aircraft.path("changes.txt"), aircraft.path("a.acf"), false);
    // Backups are on unless switched off, so the old content is expected next to the file.
    command.execute();
    // The property and the end line are appended. There is no name in the file, so none is made
    // up.
    EXPECT_EQ(aircraft.read("a.acf"), "A\n1100\nP k v\nPROPERTIES_END\n");
    EXPECT_EQ(aircraft.read("a.acf.backup"), "A\n1100\n");
}

TEST_F(AcfCommandTest, MissingFilesAndOptional)
{
    aircraft.write("changes.txt", "k v\n");
    const struct {
        const char* source;
        const char* optional;
        bool installs;
        const char* error;
    } cases[] = {
        {"changes.txt", "true", true, ""},
        {"changes.txt", "false", false, "Unable to open destination file "},
        {"missing.txt", "true", false, "Unable to open installation file "},
    };
    // Optional excuses a missing aircraft file only. A missing change list fails the install even
    // then, and in no case is the aircraft file created.
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        log.clear();
        add(0, "acf", {{"src", c.source}, {"dest", "none.acf"}, {"optional", c.optional}});
        EXPECT_EQ(install(), c.installs) << c.source;
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        EXPECT_FALSE(aircraft.exists("none.acf"));
    }
}

// A change may not smuggle a second property line into the block.
TEST_F(AcfCommandTest, ChangesWithLineBreaksLeaveTheAircraftFileAsItWas)
{
    const std::string acf = "A\nPROPERTIES_BEGIN\nP x 1\nPROPERTIES_END\n";
    // A lone \r and a NUL count as line breaks, in the key as well as in the value. The explicit
    // length keeps the text behind the NUL, which a plain string constructor would cut off,
    // leaving the valid change "k a".
    for (const std::string& changes :
         {std::string("k a\rP evil 1\n"), std::string("k a\0P evil 1\n", 14), std::string("k\rP evil 1 v\n")}) {
        store = InstallerTest::MapStore();
        aircraft.write("a.acf", acf);
        aircraft.write("changes.txt", changes);
        add(0, "acf", {{"src", "changes.txt"}, {"dest", "a.acf"}});
        log.clear();
        EXPECT_FALSE(install());
        EXPECT_TRUE(log.contains("line break in a one-line text")) << log.text();
        EXPECT_EQ(aircraft.read("a.acf"), acf);
        // Even a failed install must be possible to undo, and no backup may stay behind.
        EXPECT_TRUE(uninstall());
        EXPECT_FALSE(aircraft.exists("a.acf.backup"));
    }
}

} // namespace
} // namespace ZYR
