/*
 * Checks the scrambled file store, the keys it can be given and the separate substitution encoding
 * in the helpers. A saved file has a plain version line and a plain header, followed by item lines
 * shifted character by character with a repeating key. On loading, the version decides by how much
 * the shift wraps. Several tests pin exact output, because a change that still round-trips would
 * make existing files unreadable.
 */
#include "core/CyphredFileDataContainer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "FileTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/system/ScrambleKeys.h"
#include "helpers/Helpers.h"

namespace ZYR {
namespace {

using ZYRTest::read_file;
using ZYRTest::write_file;

class CyphredFileDataContainerTest : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return dir.path() + "/" + name; }
    ZYRTest::TempDir dir;
};

// The scrambling of one character by the rule of the format.
char scrambled(char c, char k)
{
    // Sums of 122 and more wrap into the 91 codes from 32 to 122. For a with key x: 97 + 120 =
    // 217, then 185 % 91 = 3, giving 35, which is #. The signed casts make bytes above 127 count
    // as negative whatever the platform's char is.
    int s = static_cast<signed char>(c) + static_cast<signed char>(k);
    if (s >= 122) {
        s = 32 + (s - 32) % 91;
    }
    return static_cast<char>(s);
}

TEST_F(CyphredFileDataContainerTest, EmptyStoreWritesTheVersionAndThePlainHeader)
{
    CyphredFileDataContainer data("key");
    ASSERT_TRUE(data.save(path("e.prf").c_str()));
    const std::string content = read_file(path("e.prf"));
    // The header has 24 characters after its fixed words, the length of a ctime text without its
    // line feed. Both lines must be readable without the key.
    EXPECT_TRUE(std::regex_match(content, std::regex("2\n# File saved on [^\n]{24}\n"))) << content;
}

TEST_F(CyphredFileDataContainerTest, ItemLinesAreScrambledWithTheKey)
{
    CyphredFileDataContainer data("xyz");
    data.set_int("a", 1);
    data.add_comment("not written");
    data.set_string("b", "z ");
    ASSERT_TRUE(data.save(path("s.prf").c_str()));
    const std::string content = read_file(path("s.prf"));
    // The search starts at 2, just past the version digit and its line feed, so it finds the end
    // of the header and the items start one further on.
    const std::string::size_type items = content.find('\n', 2) + 1;
    // The key starts again at x on each line and repeats within it: the blank, fourth on the
    // second line, is shifted by x again. The comment added between the items leaves no line at
    // all.
    const std::string expected =
        std::string{scrambled('a', 'x'), scrambled('=', 'y'), scrambled('1', 'z'), '\n', scrambled('b', 'x'),
                    scrambled('=', 'y'), scrambled('z', 'z'), scrambled(' ', 'x'), '\n'};
    EXPECT_EQ(content.substr(items), expected);
    // Pinned bytes, so that files of earlier runs keep reading.
    EXPECT_EQ(content.substr(items, 4), "#[P\n");

    CyphredFileDataContainer loaded("xyz");
    ASSERT_TRUE(loaded.load(path("s.prf").c_str()));
    EXPECT_EQ(loaded.get_int("a"), 1);
    std::string b;
    loaded.get_string("b", b);
    EXPECT_EQ(b, "z ");
}

TEST_F(CyphredFileDataContainerTest, EveryCharacterFromBlankToZRoundTrips)
{
    std::string all;
    for (char c = 32; c <= 122; ++c) {
        // The equals sign separates name from value in a line, so it is left out of a text that
        // serves as both.
        if (c != '=') {
            all += c;
        }
    }
    for (const char* key : {"a", "zz", "brindlemoor", "quarrytern", "thornquill"}) {
        CyphredFileDataContainer data(key);
        data.set_string(all.c_str(), all.c_str());
        // A numeric text shares the file with the long line, to show that a number also survives
        // for each key.
        data.set_string("economy.balance", "12345.6700000000");
        ASSERT_TRUE(data.save(path("all.prf").c_str()));
        CyphredFileDataContainer loaded(key);
        ASSERT_TRUE(loaded.load(path("all.prf").c_str()));
        std::string value;
        loaded.get_string(all.c_str(), value);
        EXPECT_EQ(value, all) << key;
        EXPECT_DOUBLE_EQ(loaded.get_double("economy.balance"), 12345.67) << key;
    }
}

TEST_F(CyphredFileDataContainerTest, CharactersOutsideTheRangeChangeWithOneWarning)
{
    // Codes 91 apart scramble to the same character: { is 123 and the blank is 32, so { can't be
    // told from a blank when read back.
    const char* lost[] = {"~", "{", "|", "}", "a\tb", "\xc3\xa9"};
    for (const char* value : lost) {
        ZYRTest::LogCapture log;
        CyphredFileDataContainer data("quarrytern");
        data.set_string("fseconomy.key", value);
        // A second value outside the range in the same save must not add a second warning.
        data.set_string("other", "~");
        ASSERT_TRUE(data.save(path("l.prf").c_str()));
        EXPECT_EQ(log.count("Warning"), 1) << log.text();
        EXPECT_EQ(log.text().find(value), std::string::npos) << "the value must not reach the log";
        CyphredFileDataContainer loaded("quarrytern");
        ASSERT_TRUE(loaded.load(path("l.prf").c_str()));
        std::string back;
        loaded.get_string("fseconomy.key", back);
        EXPECT_NE(back, value);
    }
    // Characters inside the range must save without any log line, so the warning marks a real
    // loss.
    ZYRTest::LogCapture quiet;
    CyphredFileDataContainer data("quarrytern");
    data.set_string("plain", "A-Z a-z 0-9 !\"#$%&'()*+,-./:;<>?@[\\]^_`");
    ASSERT_TRUE(data.save(path("ok.prf").c_str()));
    EXPECT_EQ(quiet.text(), "");
}

TEST_F(CyphredFileDataContainerTest, VersionLineDecidesTheWrap)
{
    // With the key "a", the raw line rCD} wraps by 90 to k<=v in version 1 and by 91 to l=>w in version 2.
    EXPECT_EQ(CyphredFileDataContainer::unscramble("rCD}", "a", 1), "k<=v");
    // Worked for the first character: r minus a is 114 - 97 = 17, below the range. Adding 90 gives
    // 107, k, and adding 91 gives 108, l.
    EXPECT_EQ(CyphredFileDataContainer::unscramble("rCD}", "a", 2), "l=>w");
    EXPECT_EQ(CyphredFileDataContainer::unscramble("r\rD\n", "a", 2), "l\r>\n") << "line ends stay";

    struct Case {
        const char* what;
        std::string file;
        std::string items;
    };
    const Case cases[] = {
        {"version 2", "2\n# header\nrCD}\n", "l=>w\n"},
        {"no version line", "# header\nrCD}\n", "k<=v\n"},
        {"a raw line starting with 2 switches the later lines", "# header\nrCD}\n2 anything\nrCD}\n2\n",
         "k<=v\nl=>w\n"},
        {"no line feed at the end", "2\n# header\nrCD}", "l=>w\n"},
    };
    for (const Case& c : cases) {
        write_file(path("v.prf"), c.file);
        CyphredFileDataContainer data("a");
        ASSERT_TRUE(data.load(path("v.prf").c_str())) << c.what;
        // The text holds items alone: neither the version line nor the header comes back as
        // content.
        EXPECT_EQ(data.to_string(), c.items) << c.what;
    }
}

TEST_F(CyphredFileDataContainerTest, OtherKeyOrPlainFileLoadsIntoNoise)
{
    CyphredFileDataContainer data("brindlemoor");
    data.set_int("money", 100);
    ASSERT_TRUE(data.save(path("k.prf").c_str()));
    CyphredFileDataContainer other("quarrytern");
    // Loading succeeds even with the wrong key, so a true result means that the file was read, not
    // that the key fitted. A caller has to look for an expected name to tell.
    EXPECT_TRUE(other.load(path("k.prf").c_str()));
    EXPECT_FALSE(other.has_key("money"));
}

TEST_F(CyphredFileDataContainerTest, FailuresAndAnEmptyKey)
{
    CyphredFileDataContainer data("abc");
    data.set_int("a", 1);
    ZYRTest::LogCapture log;
    EXPECT_FALSE(data.save(path("no/folder/x.prf").c_str()));
    EXPECT_FALSE(data.load(path("missing.prf").c_str()));
    // The failed load has also dropped the item set above; the old content doesn't survive it.
    EXPECT_EQ(data.size(), 0u);

    CyphredFileDataContainer keyless("");
    keyless.set_int("a", 1);
    EXPECT_FALSE(keyless.save(path("keyless.prf").c_str()));
    EXPECT_FALSE(ZYRTest::exists(path("keyless.prf")));
    // The file is written by hand because the refused save created none. The load must fail
    // although the file now exists.
    write_file(path("keyless.prf"), "2\nx\n");
    EXPECT_FALSE(keyless.load(path("keyless.prf").c_str()));
}

TEST(ScrambleKeysTest, DefaultsAreFixedAndSettable)
{
    // Keys are shared static state, so the test starts from the defaults and restores them at the
    // end.
    ScrambleKeys::reset_keys();
    const ScrambleKeyId ids[] = {ScrambleKeyId::standalone_economy, ScrambleKeyId::fseconomy,
                                 ScrambleKeyId::installation};
    for (ScrambleKeyId id : ids) {
        EXPECT_EQ(ScrambleKeys::get_key(id), ScrambleKeys::get_default_key(id));
        // Lower-case keys run from 97 to 122, so with text from 32 up a sum is at least 129 and
        // the wrap applies to each character.
        EXPECT_TRUE(std::regex_match(ScrambleKeys::get_key(id), std::regex("[a-z]+")));
    }
    EXPECT_NE(ScrambleKeys::get_key(ids[0]), ScrambleKeys::get_key(ids[1]));
    EXPECT_NE(ScrambleKeys::get_key(ids[1]), ScrambleKeys::get_key(ids[2]));
    for (const char* bad : {"", "Upper", "with space", "dig1t"}) {
        EXPECT_FALSE(ScrambleKeys::set_key(ScrambleKeyId::fseconomy, bad)) << bad;
    }
    EXPECT_FALSE(ScrambleKeys::set_key(ScrambleKeyId::fseconomy, nullptr));
    // The refused keys, null included, must leave the current key in place.
    EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::fseconomy), "quarrytern");
    EXPECT_TRUE(ScrambleKeys::set_key(ScrambleKeyId::fseconomy, "other"));
    EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::fseconomy), "other");
    ScrambleKeys::reset_keys();
    EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::fseconomy), "quarrytern");
}

TEST(HelpersEncodingTest, SubstitutionRoundTripsAndLeavesOtherCharacters)
{
    std::string every;
    for (int c = 1; c < 256; ++c) {
        every += static_cast<char>(c);
    }
    std::string text = every;
    Helpers::encode_string(text);
    // Guards against an encoder that does nothing, which would pass the round trip as well.
    EXPECT_NE(text, every);
    Helpers::decode_string(text);
    EXPECT_EQ(text, every);

    std::string outside = " \n\t=#~";
    // The narrow form leaves these characters alone, while the wide form further down also
    // replaces the blank.
    Helpers::encode_string(outside);
    EXPECT_EQ(outside, " \n\t=#~");

    std::wstring wide = L"Tail N123AB\r\nfuel 40 gal";
    const std::wstring wide_before = wide;
    Helpers::encode_string(wide);
    EXPECT_NE(wide, wide_before);
    std::wstring blank = L" ";
    Helpers::encode_string(blank);
    EXPECT_NE(blank, L" ") << "the wide pair carries the blank";
    Helpers::decode_string(wide);
    EXPECT_EQ(wide, wide_before);

    // Pinned, so that command lists written earlier keep decoding.
    std::string pinned = "Abc 09";
    Helpers::encode_string(pinned);
    EXPECT_EQ(pinned, "e7W 9Y");
    Helpers::decode_string(pinned);
    EXPECT_EQ(pinned, "Abc 09");
    std::wstring wide_pinned = L"Tail N123AB\r\nfuel 40 gal";
    Helpers::encode_string(wide_pinned);
    // The substitution doesn't depend on position: the three blanks all become A. The encoded text
    // can hold a line feed of its own, here from the u of fuel, so it can't be split into lines
    // before decoding.
    EXPECT_EQ(wide_pinned, L"in @A9jr8HaSfk\nB@AG4Acn@");
}

} // namespace
} // namespace ZYR
