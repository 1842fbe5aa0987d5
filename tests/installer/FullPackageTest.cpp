#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "core/Position3D.h"
#include "installer/DiffMatchPatch.h"
#include "installer/Utf8.h"
#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::scrambled;

// A package that uses every command, two of them on one file.
class FullPackageTest : public InstallerTest::InstallerRunTest
{
protected:
    FullPackageTest()
    {
        hotspots = &one;
        aircraft.write("B58.acf",
                       "I\n1100 Version\nACF\nPROPERTIES_BEGIN\nP acf/_name Baron\nP _obja/count 1\n"
                       "P _obja/0/_v10_att_file_stl a.obj\nPROPERTIES_END\n");
        aircraft.write("B58.snd",
                       "A\n1000\nACF_SOUNDS\nBEGIN_SOUND_ATTACHMENT\n\tEVENT_NAME /eng\n"
                       "\tEVENT_START_COND eng == 1\nEND_SOUND_ATTACHMENT\n");
        aircraft.write("B58_vrconfig.txt", "A\n1100\nVRCONFIG\n");
        aircraft.write("panel.txt", "gauge = 1\n  needle = old\nline three\n");
        aircraft.write("scripts/engine.lua", "if start then\n  spin()\nend\nrpm = 0\n");
        aircraft.write("data/config.json", "{\"b\": 1, \"a\": [1, 2]}");
        aircraft.write("objects/own.obj", "aircraft's object\n");
        aircraft.write("plugins/ZYR/data/installation/b58.stx", "_newobja/0/_v10_att_file_stl zyr.obj\nacf/_x 1\n");
        aircraft.write("plugins/ZYR/data/installation/objects/zyr.obj", "package object\n");
        aircraft.write("plugins/ZYR/data/installation/objects/own.obj", "package replacement object\n");
        aircraft.write("notes.txt", "first line\nsecond line\nthird line\n");
        DiffMatchPatch dmp;
        std::wstring patch = dmp.patch_toText(dmp.patch_make(L"first line\nsecond line\nthird line\n",
                                                             L"first line\nsecond line, patched\nthird line\n"));
        Helpers::encode_string(patch);
        aircraft.write("plugins/ZYR/data/installation/0.stx", Utf8::encode(patch));

        add(0, "acf", {{"src", "plugins/ZYR/data/installation/b58.stx"}, {"dest", "B58.acf"}});
        add(1, "snd", {{"src", "B58.snd"}, {"0.id", "/eng"}, {"0.commented", "1"}});
        add(2, "vrconfig", {{"dest", "B58_vrconfig.txt"}});
        add(3, "replacetext",
            {{"src", "panel.txt"}, {"rpl.0.f", scrambled("needle = old")}, {"rpl.0.c", scrambled("needle = new")}});
        add(4, "replaceline", {{"src", "panel.txt"}, {"rpl.0.from", "3"}, {"rpl.0.to", "3"}, {"rpl.0.c", "LINE 3"}});
        add(5, "lua",
            {{"src", "scripts/engine.lua"},
             {"rpl.0.f", scrambled("if start then")},
             {"rpl.0.c", scrambled("--if start then")}});
        add(6, "json",
            {{"dest", "data/config.json"}, {"diff", scrambled("[{\"op\":\"replace\",\"path\":\"/b\",\"value\":2}]")}});
        add(7, "copy", {{"src", "plugins/ZYR/data/installation/objects/zyr.obj"}, {"dest", "objects/zyr.obj"}});
        add(8, "move", {{"src", "plugins/ZYR/data/installation/objects/own.obj"}, {"dest", "objects/own.obj"}});
        add(9, "applydiff", {{"src", "plugins/ZYR/data/installation/0.stx"}, {"dest", "notes.txt"}});
    }
    void expect_installed()
    {
        EXPECT_EQ(aircraft.read("B58.acf"),
                  "I\n1100 Version\nACF\nPROPERTIES_BEGIN\nP _obja/0/_v10_att_file_stl a.obj\n"
                  "P _obja/1/_v10_att_file_stl zyr.obj\nP _obja/count 2\nP acf/_name Baron + ZYR\n"
                  "P acf/_x 1\nPROPERTIES_END\n");
        EXPECT_EQ(aircraft.read("B58.snd"),
                  "A\n1000\nACF_SOUNDS\n#BEGIN_SOUND_ATTACHMENT\n#\tEVENT_NAME /eng\n"
                  "#\tEVENT_START_COND eng == 1\n#END_SOUND_ATTACHMENT\n");
        EXPECT_EQ(aircraft.read("panel.txt"), "gauge = 1\n  needle = new\nLINE 3\n");
        EXPECT_EQ(aircraft.read("scripts/engine.lua"), "--if start then\n  spin()\n--end\nrpm = 0\n");
        EXPECT_EQ(aircraft.read("data/config.json"),
                  "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": 2\n}\n");
        EXPECT_EQ(aircraft.read("objects/zyr.obj"), "package object\n");
        EXPECT_EQ(aircraft.read("objects/own.obj"), "package replacement object\n");
        EXPECT_EQ(aircraft.read("notes.txt"), "first line\nsecond line, patched\nthird line\n");
        EXPECT_EQ(aircraft.read("B58_vrconfig.txt").find("BEGIN_TELEPORT_HOTSPOT SITTING Tail"), 18u);
    }
    InstallerTest::ListedHotSpots one{{{1.5f, 0.2f, -3.0f, 90.0f, 0.0f, 0.0f, "Tail"}}};
};

TEST_F(FullPackageTest, InstallUpdateAndRemovalReturnEveryFileByteForByte)
{
    const auto before = aircraft.snapshot();
    ASSERT_TRUE(install()) << log.text();
    expect_installed();
    ASSERT_TRUE(update()) << log.text();
    expect_installed();
    ASSERT_TRUE(uninstall()) << log.text();
    EXPECT_EQ(aircraft.snapshot(), before);
}

// A target that cannot be read part-way and a file system that stops taking
// bytes: the run stops, no file is half-written, the removal recovers all.
TEST_F(FullPackageTest, FailureInTheMiddleLeavesEverythingRecoverable)
{
    const auto before = aircraft.snapshot();
    aircraft.write("data/config.json", "{\"b\": 1, \"a\": [1, 2]");
    const auto broken = aircraft.snapshot();
    EXPECT_FALSE(install());
    EXPECT_TRUE(log.contains("cannot apply the JSON patch"));
    EXPECT_EQ(aircraft.read("data/config.json"), "{\"b\": 1, \"a\": [1, 2]");
    EXPECT_FALSE(aircraft.exists("objects/zyr.obj"));
    ASSERT_TRUE(uninstall()) << log.text();
    EXPECT_EQ(aircraft.snapshot(), broken);

    aircraft.write("data/config.json", before.at("data/config.json"));
    aircraft.write("panel.txt", std::string(5000, 'x') + "\n  needle = old\n");
    const auto big = aircraft.snapshot();
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old_limit;
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit limit = old_limit;
    limit.rlim_cur = 4500;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool installed = install();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_FALSE(installed);
    EXPECT_EQ(aircraft.read("panel.txt"), big.at("panel.txt"));
    EXPECT_FALSE(aircraft.exists("panel.txt_new"));
    ASSERT_TRUE(uninstall()) << log.text();
    EXPECT_EQ(aircraft.snapshot(), big);
}

} // namespace
} // namespace ZYR
