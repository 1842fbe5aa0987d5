/*
 * Runs the installer's vrconfig and json commands against a temporary aircraft folder and compares
 * whole files before and after. A test writes the aircraft's files, fills store with numbered
 * entries through add(), then calls install() and uninstall(), or round_trip() for the plain
 * cases. The loops assign a fresh MapStore before they reuse index 0, so that one case's entries
 * do not leak into the next. JSON patches pass through scrambled() on their way into the diff key.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Json.h"

#include "core/Position3D.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::scrambled;

// Gives the vrconfig command two hot spots to write: hotspots, inherited from the base, is pointed
// at the member two, which lives as long as the test.
class VrAndJsonCommandsTest : public InstallerTest::InstallerRunTest
{
protected:
    VrAndJsonCommandsTest() { hotspots = &two; }
    InstallerTest::ListedHotSpots two{
        {{1.5f, 0.2f, -3.0f, 90.0f, 0.0f, 0.0f, "Tail"}, {0.0f, 1.0f, 2.25f, -45.5f, 3.0f, 0.0f, "Nose gear"}}};
};

// Each AABB is the spot's position minus and plus 0.25 on every axis: x 1.5 gives 1.25 and 1.75, y
// 0.2 gives -0.05 and 0.45, z -3 gives -3.25 and -2.75. The fourth value becomes PRESET_PSI. The
// second spot's fifth value, 3, does not appear: its PRESET_THE is 0 like the first one's.
const std::string mBlocks = "BEGIN_TELEPORT_HOTSPOT SITTING Tail\n"
                            "\tAABB 1.25 -0.05 -3.25 1.75 0.45 -2.75\n"
                            "\tPRESET_XYZ 1.5 0.2 -3\n"
                            "\tPRESET_PSI 90\n"
                            "\tPRESET_THE 0\n"
                            "\tPRESET_PHI 0\n"
                            "END_TELEPORT_HOTSPOT\n\n"
                            "BEGIN_TELEPORT_HOTSPOT SITTING Nose gear\n"
                            "\tAABB -0.25 0.75 2 0.25 1.25 2.5\n"
                            "\tPRESET_XYZ 0 1 2.25\n"
                            "\tPRESET_PSI -45.5\n"
                            "\tPRESET_THE 0\n"
                            "\tPRESET_PHI 0\n"
                            "END_TELEPORT_HOTSPOT\n\n";

TEST_F(VrAndJsonCommandsTest, VrConfigAppendsOneSeatPerHotSpot)
{
    // The last line has no newline. The command must end it and add a blank line before the first
    // block, or BEGIN_TELEPORT_HOTSPOT would run into OLD.
    aircraft.write("B58_vrconfig.txt", "A\n1100\nVRCONFIG\nOLD");
    add(0, "vrconfig", {{"dest", "B58_vrconfig.txt"}});
    round_trip("B58_vrconfig.txt", "A\n1100\nVRCONFIG\nOLD\n\n" + mBlocks);
}

TEST_F(VrAndJsonCommandsTest, VrConfigCreatesAMissingFileAndKeepsItOnRemoval)
{
    // With no file there, the command writes the three header lines itself, and the first block
    // follows them without the blank line that an append puts in. Removal leaves this created file
    // in place.
    add(0, "vrconfig", {{"dest", "B58_vrconfig.txt"}});
    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("B58_vrconfig.txt"), "A\n1100\nVRCONFIG\n" + mBlocks);
    ASSERT_TRUE(uninstall());
    EXPECT_EQ(aircraft.read("B58_vrconfig.txt"), "A\n1100\nVRCONFIG\n" + mBlocks);

    // The destination's folder does not exist here, so the file cannot be created. That counts as
    // success with optional set to "true" and as a failure without it.
    store = InstallerTest::MapStore();
    add(0, "vrconfig", {{"dest", "no/folder/vr.txt"}, {"optional", "true"}});
    EXPECT_TRUE(install());
    store = InstallerTest::MapStore();
    add(0, "vrconfig", {{"dest", "no/folder/vr.txt"}});
    EXPECT_FALSE(install());
    EXPECT_TRUE(log.contains("Cannot create file "));
}

TEST_F(VrAndJsonCommandsTest, JsonPatchRewritesTheDocumentSortedAndIndented)
{
    const struct {
        const char* document;
        const char* patch;
        const char* expected;
    } cases[] = {
        {"{\"z\": 1, \"a\": {\"y\": [1,2], \"b\": \"x\"}}", "[{\"op\":\"replace\",\"path\":\"/z\",\"value\":2}]",
         "{\n    \"a\": {\n        \"b\": \"x\",\n        \"y\": [\n            1,\n            2\n        ]\n    },\n"
         "    \"z\": 2\n}\n"},
        {"{\"list\":[1]}",
         "[{\"op\":\"add\",\"path\":\"/list/-\",\"value\":\"\xc3\xa9\"},{\"op\":\"remove\",\"path\":\"/list/0\"}]",
         "{\n    \"list\": [\n        \"\xc3\xa9\"\n    ]\n}\n"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        aircraft.write("data/config.json", c.document);
        add(0, "json", {{"dest", "data/config.json"}, {"diff", scrambled(c.patch)}});
        round_trip("data/config.json", c.expected);
    }
}

TEST_F(VrAndJsonCommandsTest, JsonFailuresStopTheRunWithTheFileUntouched)
{
    aircraft.write("a.json", "{\"k\": 1}");
    aircraft.write("bad.json", "{\"k\": ");
    const std::string ok = scrambled("[{\"op\":\"replace\",\"path\":\"/k\",\"value\":2}]");
    // Only the exact text "true" makes a missing document acceptable; "True" does not. The
    // messages say act.1 because the json command is the second entry of the list below.
    const struct {
        std::map<std::string, std::string> keys;
        bool installs;
        const char* error;
    } cases[] = {
        {{{"dest", "none.json"}, {"diff", ok}, {"optional", "true"}}, true, ""},
        {{{"dest", "none.json"}, {"diff", ok}, {"optional", "True"}}, false, "Cannot open "},
        {{{"dest", "a.json"}}, false, "Installation: JSON diff not found act.1.diff"},
        {{{"diff", ok}}, false, "Installation: Key not foundact.1.dest"},
        {{{"dest", "a.json"}, {"diff", scrambled("[{\"op\":")}}, false, "invalid JSON patch"},
        {{{"dest", "a.json"}, {"diff", scrambled("{\"op\":\"remove\"}")}}, false, "not a list"},
        {{{"dest", "a.json"}, {"diff", scrambled("[{\"op\":\"remove\",\"path\":\"/missing\"}]")}},
         false,
         "cannot apply the JSON patch"},
        {{{"dest", "a.json"}, {"diff", scrambled("[{\"op\":\"test\",\"path\":\"/k\",\"value\":5}]")}},
         false,
         "cannot apply the JSON patch"},
        {{{"dest", "bad.json"}, {"diff", ok}}, false, "cannot apply the JSON patch"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        log.clear();
        aircraft.write("copy.txt", "x");
        add(0, "replaceline", {{"src", "copy.txt"}, {"rpl.0.from", "1"}, {"rpl.0.to", "1"}, {"rpl.0.c", "y"}});
        add(1, "json", c.keys);
        EXPECT_EQ(install(), c.installs) << c.error;
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        EXPECT_EQ(aircraft.read("a.json"), "{\"k\": 1}");
        EXPECT_EQ(aircraft.read("bad.json"), "{\"k\": ");
        // The return value is not checked, as some of these lists are themselves faulty. What
        // counts is that copy.txt reads x again in every case.
        uninstall();
        EXPECT_EQ(aircraft.read("copy.txt"), "x");
    }
}

// Every operation that cannot apply fails the command and leaves the file as it was,
// including an "add" under a member that is no container, where the library asserts.
TEST_F(VrAndJsonCommandsTest, JsonOperationsThatCannotApplyFailTheCommand)
{
    // Member a is a string and l a list of one element, so /a/b goes below a value that holds no
    // members, /l/5 lies past the end, and /l/1 is an index that replace cannot find.
    const std::string document = "{\"a\":\"copy\",\"l\":[1]}";
    const char* const patches[] = {
        "[{\"op\":\"add\",\"path\":\"/a/-\",\"value\":1}]",
        "[{\"op\":\"add\",\"path\":\"/a/b\",\"value\":1}]",
        "[{\"op\":\"add\",\"path\":\"/missing/b\",\"value\":1}]",
        "[{\"op\":\"add\",\"path\":\"/l/5\",\"value\":1}]",
        "[{\"op\":\"add\",\"path\":\"/l/-\"}]",
        "[{\"op\":\"replace\",\"path\":\"/a/b\",\"value\":1}]",
        "[{\"op\":\"replace\",\"path\":\"/l/1\",\"value\":1}]",
        "[{\"op\":\"remove\",\"path\":\"/a/0\"}]",
        "[{\"op\":\"move\",\"from\":\"/l\",\"path\":\"/a/-\"}]",
        "[{\"op\":\"move\",\"from\":\"/missing\",\"path\":\"/b\"}]",
        "[{\"op\":\"copy\",\"from\":\"/l\",\"path\":\"/a/x\"}]",
        "[{\"op\":\"copy\",\"from\":\"/nothing\",\"path\":\"/b\"}]",
        "[{\"op\":\"test\",\"path\":\"/a\",\"value\":\"paste\"}]",
        "[{\"op\":\"frobnicate\",\"path\":\"/a\"}]",
        "[{\"op\":\"add\",\"path\":\"a\",\"value\":1}]",
        // A later operation fails after an earlier one applied: nothing is written.
        "[{\"op\":\"add\",\"path\":\"/n\",\"value\":\"s\"},{\"op\":\"add\",\"path\":\"/n/-\",\"value\":1}]",
    };
    for (const char* patch : patches) {
        store = InstallerTest::MapStore();
        log.clear();
        aircraft.write("c.json", document);
        add(0, "json", {{"dest", "c.json"}, {"diff", scrambled(patch)}});
        EXPECT_FALSE(install()) << patch;
        EXPECT_TRUE(log.contains("Installation: cannot apply the JSON patch to ")) << patch << "\n" << log.text();
        EXPECT_EQ(aircraft.read("c.json"), document) << patch;
    }
}

TEST_F(VrAndJsonCommandsTest, JsonLibraryAssertionsThrow)
{
    // The const matters: on a non-const object, operator[] would insert a null for the missing
    // key. On a const one the library asserts, and here that assertion has to arrive as an
    // exception instead of ending the process.
    const nlohmann::json object = nlohmann::json::object();
    EXPECT_THROW(static_cast<void>(object["missing"]), std::logic_error);
}

} // namespace
} // namespace ZYR
