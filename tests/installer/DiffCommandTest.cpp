#include <gtest/gtest.h>

#include <sys/stat.h>

#include "installer/DiffMatchPatch.h"
#include "installer/Utf8.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

class DiffCommandTest : public InstallerTest::InstallerRunTest
{
protected:
    // The patch file as the package ships it: patch text, scrambled.
    void write_patch(const std::string& old_text, const std::string& new_text)
    {
        DiffMatchPatch dmp;
        std::wstring old_wide;
        std::wstring new_wide;
        Utf8::decode(old_text, old_wide, true);
        Utf8::decode(new_text, new_wide, true);
        std::wstring text = dmp.patch_toText(dmp.patch_make(old_wide, new_wide));
        Helpers::encode_string(text);
        aircraft.write("plugins/ZYR/data/installation/0.stx", Utf8::encode(text));
    }
    void add_diff(const std::string& target, const char* optional = nullptr)
    {
        std::map<std::string, std::string> keys{{"src", "plugins/ZYR/data/installation/0.stx"}, {"dest", target}};
        if (optional != nullptr) {
            keys["optional"] = optional;
        }
        add(0, "applydiff", keys);
    }
};

const std::string mOld = "-- engine script\nlocal rpm = 0\nfunction start()\n  rpm = 700\nend\n"
                         "function stop()\n  rpm = 0\nend\n";
const std::string mNew = "-- engine script\nlocal rpm = 0\nfunction start()\n  -- caf\xc3\xa9 handled by ZYR\nend\n"
                         "function stop()\n  rpm = 0\nend\n";

TEST_F(DiffCommandTest, AppliesThePatchToTheAircraftsFileAndRemovesItAgain)
{
    write_patch(mOld, mNew);
    const struct {
        std::string target;
        std::string expected;
    } cases[] = {
        {mOld, mNew},
        // Moved down and edited elsewhere: still placed.
        {"-- new header\r\n\r\n" + mOld + "extra()\n", "-- new header\r\n\r\n" + mNew + "extra()\n"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        aircraft.write("scripts/engine.lua", c.target);
        add_diff("scripts/engine.lua");
        round_trip("scripts/engine.lua", c.expected);
    }
}

TEST_F(DiffCommandTest, PatchesThatDoNotFitAreLoggedAndTheRestApplied)
{
    write_patch("alpha line one\nbeta line two\n" + std::string(200, '.') + "\ngamma line three\n",
                "alpha line ONE\nbeta line two\n" + std::string(200, '.') + "\ngamma line THREE\n");
    const std::string target = "alpha line one\nbeta line two\n" + std::string(200, '.') + "\n0123456789\n";
    aircraft.write("a.txt", target);
    add_diff("a.txt");
    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("a.txt"), "alpha line ONE\nbeta line two\n" + std::string(200, '.') + "\n0123456789\n");
    EXPECT_TRUE(log.contains("Patch 2 of 2 does not apply to "));
    EXPECT_FALSE(log.contains("Patch 1 of 2"));
}

TEST_F(DiffCommandTest, EmptyPatchLeavesTheTargetUntouched)
{
    aircraft.write("plugins/ZYR/data/installation/0.stx", "");
    aircraft.write("a.txt", mOld);
    struct stat before;
    ASSERT_EQ(::stat(aircraft.path("a.txt").c_str(), &before), 0);
    add_diff("a.txt");
    ::usleep(20000);
    ASSERT_TRUE(install());
    struct stat after;
    ASSERT_EQ(::stat(aircraft.path("a.txt").c_str(), &after), 0);
    EXPECT_EQ(aircraft.read("a.txt"), mOld);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(DiffCommandTest, FailuresLeaveTheTargetAsItWas)
{
    const std::string latin1 = "caf\xe9 = 1\n" + mOld;
    const struct {
        const char* target;
        const char* optional;
        std::string patch;
        bool installs;
        const char* error;
    } cases[] = {
        {"none.txt", "true", "", true, ""},
        {"none.txt", "True", "", false, "Cannot open "},
        {"none.txt", "1", "", false, "Cannot open "},
        {"latin1.txt", nullptr, "", false, "is not UTF-8 text and is left unchanged"},
        {"a.txt", nullptr, "@@ broken", false, "is damaged"},
    };
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        log.clear();
        write_patch(mOld, mNew);
        if (!c.patch.empty()) {
            std::wstring scrambled(c.patch.begin(), c.patch.end());
            Helpers::encode_string(scrambled);
            aircraft.write("plugins/ZYR/data/installation/0.stx", Utf8::encode(scrambled));
        }
        aircraft.write("a.txt", mOld);
        aircraft.write("latin1.txt", latin1);
        add_diff(c.target, c.optional);
        const auto before = aircraft.snapshot();
        EXPECT_EQ(install(), c.installs) << c.error;
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        EXPECT_EQ(aircraft.read("a.txt"), mOld);
        EXPECT_EQ(aircraft.read("latin1.txt"), latin1);
        EXPECT_FALSE(aircraft.exists("none.txt"));
        EXPECT_TRUE(uninstall());
        EXPECT_EQ(aircraft.snapshot(), before);
    }
}

} // namespace
} // namespace ZYR
