/*
 * Checks how a settings file overrides the built-in scramble keys, and that an override is the key
 * that files are really written and read with. Settings are written to a temporary folder and
 * loaded into static storage, from which get_key() serves them. Each load starts again from the
 * built-in keys, so nothing carries over from one file to the next. Malformed keys are refused,
 * and the log is searched to make sure no key text is in it.
 */
#include "core/system/ScrambleKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"

namespace ZYR {
namespace {

using ZYRTest::read_file;
using ZYRTest::write_file;

const ScrambleKeyId mIds[] = {ScrambleKeyId::standalone_economy, ScrambleKeyId::fseconomy, ScrambleKeyId::installation};

class ScrambleKeysSettingsTest : public ::testing::Test
{
protected:
    // The keys are static and would otherwise stay overridden for tests that run later in the same
    // process.
    void TearDown() override { ScrambleKeys::reset_keys(); }

    // Each call overwrites the same file, so a table of cases can run in one folder.
    std::string settings_file(const std::string& content) const
    {
        const std::string path = dir.path() + "/" + ScrambleKeys::SETTINGS_FILE;
        write_file(path, content);
        return path;
    }

    ZYRTest::TempDir dir;
};

TEST_F(ScrambleKeysSettingsTest, WithoutTheFileEveryKeyIsBuiltIn)
{
    // Sets an override first, to show that loading a missing file also discards keys set earlier.
    ASSERT_TRUE(ScrambleKeys::set_key(ScrambleKeyId::installation, "earlier"));
    ZYRTest::LogCapture log;
    ScrambleKeys::load_settings(dir.path() + "/missing.prf");
    for (ScrambleKeyId id : mIds) {
        EXPECT_EQ(ScrambleKeys::get_key(id), ScrambleKeys::get_default_key(id));
    }
    // A missing file is a normal state and logs nothing.
    EXPECT_EQ(log.text(), "");
}

TEST_F(ScrambleKeysSettingsTest, TheFileSetsOnlyTheKeysItNames)
{
    // The rows fix the parsing rules. The first of two equal names wins, blanks and a carriage
    // return around a value are dropped, and a last line without a newline still counts. Names are
    // case-sensitive, and unknown ones are ignored.
    const struct {
        const char* content;
        const char* standalone;
        const char* fseconomy;
        const char* installation;
    } cases[] = {
        {"", "brindlemoor", "quarrytern", "thornquill"},
        {"installation=ownword\n", "brindlemoor", "quarrytern", "ownword"},
        {"# File saved on Sun Dec 27 10:00:00 2026\nstandalone_economy=abc\nfseconomy=xyz\n", "abc", "xyz",
         "thornquill"},
        {"fseconomy=first\nfseconomy=second\n", "brindlemoor", "first", "thornquill"},
        {"  fseconomy=padded  \r\ninstallation=noend", "brindlemoor", "padded", "noend"},
        {"default_economy=abc\nFSECONOMY=abc\n", "brindlemoor", "quarrytern", "thornquill"},
        // Words a number getter would read as inf or nan.
        {"fseconomy=information\ninstallation=nanny\n", "brindlemoor", "information", "nanny"},
        {"fseconomy=nan\n", "brindlemoor", "nan", "thornquill"},
    };
    for (const auto& c : cases) {
        // No reset is needed between rows: the second row sets the installation key, and the
        // third, which does not name it, expects the built-in one again.
        ScrambleKeys::load_settings(settings_file(c.content));
        EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy), c.standalone) << c.content;
        EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::fseconomy), c.fseconomy) << c.content;
        EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::installation), c.installation) << c.content;
    }
}

TEST_F(ScrambleKeysSettingsTest, AnOverriddenKeyIsTheOneFilesAreWrittenAndReadWith)
{
    const std::string scrambled = dir.path() + "/economy.prf";
    ScrambleKeys::load_settings(settings_file("standalone_economy=zq\n"));
    {
        // The container gets its key at construction, so the settings have to be loaded before
        // this line.
        CyphredFileDataContainer out(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
        out.set_int("a", 1);
        ASSERT_TRUE(out.save(scrambled.c_str()));
    }
    // 'a' + 'z' = 219 wraps to '%', '=' + 'q' = 174 to 'S', '1' + 'z' = 171 to 'P'.
    const std::string content = read_file(scrambled);
    // Compares the last four characters: three scrambled ones and the newline, which stays as it
    // is. A wrap takes off 91, so 174 becomes 83 and 171 becomes 80, while 219 needs it twice to
    // reach 37.
    EXPECT_EQ(content.substr(content.size() - 4), std::string("%SP\n"));

    CyphredFileDataContainer with_override(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    ASSERT_TRUE(with_override.load(scrambled.c_str()));
    EXPECT_EQ(with_override.get_int("a"), 1);

    // Without the setting, the built-in key no longer reads that file.
    ScrambleKeys::load_settings(dir.path() + "/missing.prf");
    CyphredFileDataContainer with_default(ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
    // Loading succeeds even with the wrong key; only the failed lookup shows that the content was
    // not understood.
    ASSERT_TRUE(with_default.load(scrambled.c_str()));
    EXPECT_FALSE(with_default.has_key("a"));
}

TEST_F(ScrambleKeysSettingsTest, AMalformedKeyIsRefusedWithOneLineThatNeverShowsIt)
{
    // The values break the rule of plain lowercase letters in different ways: a capital, a space,
    // a digit, a non-ASCII letter, a hyphen and a tab.
    const char* const bad_values[] = {"Brindlemoor", "two words", "secret1", "", "na\xc3\xafve", "dash-ed", "tab\tbed"};
    for (const char* bad : bad_values) {
        ZYRTest::LogCapture log;
        ScrambleKeys::load_settings(settings_file(std::string("fseconomy=") + bad + "\ninstallation=goodword\n"));
        // A refused key falls back to the built-in one, and the valid line after it still takes
        // effect.
        EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::fseconomy), "quarrytern") << bad;
        EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::installation), "goodword") << bad;

        const std::string lines = log.lines();
        EXPECT_EQ(log.count("\n"), 1) << lines;
        EXPECT_NE(lines.find("scramble key fseconomy"), std::string::npos) << lines;
        EXPECT_NE(lines.find(ScrambleKeys::SETTINGS_FILE), std::string::npos) << lines;
        // Neither the refused value nor any key in use reaches the log.
        for (const std::string& secret : {std::string(bad), std::string("goodword"), std::string("quarrytern")}) {
            // An empty string is found in any text, so searching for it would always fail the
            // check.
            if (!secret.empty()) {
                EXPECT_EQ(lines.find(secret), std::string::npos) << secret << " in " << lines;
            }
        }
    }
}

} // namespace
} // namespace ZYR
