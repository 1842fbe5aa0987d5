/*
 * Checks the rules InstallerPath sets for paths named in a command list: they must lie inside the
 * aircraft folder once links are followed, two of them must not be the same file, and one-line
 * texts must hold no line break. A refusal is a thrown std::string that names the key at fault, so
 * the tests look for that key. Real links in temporary folders are used, since the outcome depends
 * on the file system and not on the text alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "installer/InstallerPath.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::TempAircraft;

// Turns the thrown message into a result, with an empty text for an accepted path. A search for
// the key in it then fails for paths that got through.
std::string refusal(const std::string& folder, const std::string& relative)
{
    try {
        InstallerPath::resolve(folder, relative, "act.3.dest");
    } catch (const std::string& error) {
        return error;
    }
    return "";
}

TEST(InstallerPathTest, RefusesPathsThatLeaveTheAircraftFolder)
{
    TempAircraft aircraft;
    TempAircraft outside;
    aircraft.write("objects/own.obj", "x");
    outside.write("secret.txt", "s");
    // Three ways out by link: to a folder outside, to a single file outside, and to a place that
    // does not exist.
    ASSERT_EQ(::symlink(outside.base.c_str(), aircraft.path("escape").c_str()), 0);
    ASSERT_EQ(::symlink((outside.base + "/secret.txt").c_str(), aircraft.path("objects/link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/nonexistent/zyr", aircraft.path("dangling").c_str()), 0);

    // Being harmless in the end does not help: "objects/.." leads back to the aircraft folder and
    // is refused as well. A backslash counts as a separator, and "escape/new.txt" is refused
    // although no such file exists yet, since its folder already lies outside.
    const char* refused[] = {"",
                             "/etc/passwd",
                             "../x",
                             "objects/../../x",
                             "objects/..",
                             "a\\..\\b",
                             "escape/secret.txt",
                             "escape/new.txt",
                             "objects/link.txt",
                             "dangling",
                             "dangling/x",
                             ".",
                             "objects/x\nP y",
                             "C:/windows"};
    for (const char* relative : refused) {
        const std::string error = refusal(aircraft.folder, relative);
        EXPECT_NE(error.find("act.3.dest"), std::string::npos) << "not refused: \"" << relative << "\"";
    }
}

TEST(InstallerPathTest, ResolvesPathsInsideTheFolderThroughLinks)
{
    TempAircraft aircraft;
    aircraft.write("objects/own.obj", "x");
    // A link is fine as long as it ends inside the folder, as this one does.
    ASSERT_EQ(::symlink("objects", aircraft.path("inner").c_str()), 0);
    // The resolved paths have their links followed, and the temporary folder may itself be reached
    // through one, so the expected paths start from its real name. realpath allocates the text,
    // which is freed once copied.
    char* real = ::realpath(aircraft.base.c_str(), nullptr);
    const std::string root(real);
    std::free(real);

    // "new/folder/file.txt" shows that neither the file nor its folders need to exist, and
    // "file..name" that two dots inside a name are no step upwards.
    const struct {
        const char* relative;
        std::string resolved;
    } cases[] = {
        {"objects/own.obj", root + "/objects/own.obj"}, {"./objects//own.obj", root + "/objects/own.obj"},
        {"inner/own.obj", root + "/objects/own.obj"},   {"new/folder/file.txt", root + "/new/folder/file.txt"},
        {"file..name", root + "/file..name"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstallerPath::resolve(aircraft.folder, c.relative, "act.0.src"), c.resolved) << c.relative;
    }
}

TEST(InstallerPathTest, RefusesTheSameFileTwiceAndLineBreaksInOneLineTexts)
{
    TempAircraft aircraft;
    aircraft.write("a.txt", "a");
    // A hard link gives one file two names, so comparing the paths as text would not find it.
    ASSERT_EQ(::link(aircraft.path("a.txt").c_str(), aircraft.path("hard.txt").c_str()), 0);
    EXPECT_THROW(InstallerPath::check_distinct(aircraft.path("a.txt"), aircraft.path("a.txt"), "k"), std::string);
    EXPECT_THROW(InstallerPath::check_distinct(aircraft.path("a.txt"), aircraft.path("hard.txt"), "k"), std::string);
    // b.txt does not exist, which counts as distinct.
    EXPECT_NO_THROW(InstallerPath::check_distinct(aircraft.path("a.txt"), aircraft.path("b.txt"), "k"));

    // The length 3 is needed for the last text: without it the string would end at the zero byte
    // and be a plain "a".
    for (const std::string& bad : {std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3)}) {
        EXPECT_THROW(InstallerPath::check_single_line(bad, "k"), std::string);
    }
    // The backslash and n here are two ordinary characters, not a line break, and a tab is
    // allowed.
    EXPECT_NO_THROW(InstallerPath::check_single_line("a \\n b\t", "k"));
}

} // namespace
} // namespace ZYR
