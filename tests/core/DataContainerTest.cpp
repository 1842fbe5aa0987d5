/*
 * Pins down how a key-value container turns values into text and back. Typed setters format a
 * value and keep it as an ordered key=value record; typed getters parse that text again, so
 * several tests write with one type and read with another. Numbers that are not finite are refused
 * on the way in, and numbers out of range read as zero on the way out, with captured log lines
 * counted. Later tests cover record order, repeated keys, clones and exact buffer sizes. The
 * locale test changes process-wide state and puts it back before it compares results.
 */
#include "core/DataContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <string>

#include "TempDir.h"

namespace ZYR {
namespace {

// Reads back with get_string, so the stored text itself is compared and no parsing can hide a
// changed format. Floats keep six decimals and doubles ten: 0.1f becomes 0.100000 and 0.1 becomes
// 0.1000000000. A null text is stored as an empty one.
TEST(DataContainerTest, SettersStoreTheirTextForms)
{
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so a row can carry its own
        // setter call.
        void (*set)(DataContainer&);
        const char* text;
    };
    const Case cases[] = {
        {"int", [](DataContainer& d) { d.set_int("k", -42); }, "-42"},
        {"float 0.1", [](DataContainer& d) { d.set_float("k", 0.1f); }, "0.100000"},
        {"float 12.5", [](DataContainer& d) { d.set_float("k", 12.5f); }, "12.500000"},
        {"double 0.1", [](DataContainer& d) { d.set_double("k", 0.1); }, "0.1000000000"},
        {"bool true", [](DataContainer& d) { d.set_bool("k", true); }, "1"},
        {"bool false", [](DataContainer& d) { d.set_bool("k", false); }, "0"},
        {"text", [](DataContainer& d) { d.set_string("k", "a b=c"); }, "a b=c"},
        {"null text", [](DataContainer& d) { d.set_string("k", nullptr); }, ""},
    };
    for (const Case& c : cases) {
        DataContainer data;
        c.set(data);
        std::string value;
        data.get_string("k", value);
        EXPECT_EQ(value, c.text) << c.what;
    }
}

TEST(DataContainerTest, HugeDoubleIsStoredInFull)
{
    DataContainer data;
    data.set_double("big", 1e300);
    std::string value;
    data.get_string("big", value);
    // In fixed notation 1e300 takes 301 digits, a point and ten decimals, 312 characters, so
    // formatting into a short fixed buffer would cut it.
    EXPECT_EQ(value.size(), 301u + 1u + 10u);
    // No part holds a number beyond the float range: it reads as no number.
    EXPECT_FALSE(data.has_number("big"));
    // A double could hold 1e300, but get_double keeps to the same float range as has_number and
    // gives 0.
    EXPECT_EQ(data.get_double("big"), 0.0);
}

// The number getters read the leading part of the text: 12abc gives 12, and 3.7 read as an int
// drops its fraction. get_bool compares more strictly: 01 and a 1 after a space both give the
// integer 1, yet read as false.
TEST(DataContainerTest, GettersParseTheStoredText)
{
    struct Case {
        const char* text;
        int as_int;
        float as_float;
        bool as_bool;
    };
    const Case cases[] = {
        {"12.500000", 12, 12.5f, false},
        {"1", 1, 1.0f, true},
        {"true", 0, 0.0f, false},
        {"01", 1, 1.0f, false},
        {" 1", 1, 1.0f, false},
        {"12abc", 12, 12.0f, false},
        {"3.7", 3, 3.7f, false},
        {"", 0, 0.0f, false},
        {"-8", -8, -8.0f, false},
        // Integers beyond the int range read as absent.
        {"99999999999", 0, 0.0f, false},
        {"-99999999999", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        DataContainer data;
        data.set_string("k", c.text);
        EXPECT_EQ(data.get_int("k"), c.as_int) << c.text;
        EXPECT_FLOAT_EQ(data.get_float("k"), c.as_float) << c.text;
        EXPECT_EQ(data.get_bool("k"), c.as_bool) << c.text;
    }
}

// A number no part can hold reads as absent to the number readers, so a part keeps its
// default, and one line names the key however often it is asked. The number is the one a
// getter reads, the text's leading part ("Nancy" reads as nan). The key is there all the
// same, and text reads it as written.
TEST(DataContainerTest, NumbersNoPartCanHoldAreNoNumberButStillText)
{
    struct Case {
        const char* text;
        // Expected answer of has_number. It is true for abc as well: a text with no leading number
        // counts as zero, not as out of range.
        bool number;
    };
    // The rows sit on both sides of the limits. 0x1p127 fits a float and 0x1p128 is just above the
    // largest one; 2147483647 is the largest int, and one more is refused even by get_float. 1e30
    // still passes, so the int limit does not apply to numbers written with an exponent.
    const Case cases[] = {
        {"nan", false},   {"-nan", false}, {"inf", false},        {"-infinity", false},  {"1e39", false},
        {"-1e39", false}, {"1e400", false}, {"2147483648", false}, {"-2147483649", false}, {"2147483647", true},
        {"3.4e38", true}, {"1e30", true},  {"Nancy", false},      {"12abc", true},        {"0", true},
        {"infx", false},  {"nanx", false}, {"1e39x", false},      {"-1e39x", false},     {"0x1p128", false},
        {"0x1p128x", false}, {"99999999999x", false}, {"0x1p127", true}, {"abc", true},
        {"Infinity.acf", false}, {"info/readme.txt", false}, {"Nancy XT-6", false},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh log and container because all rows use the key k, and the count
        // below expects one line per row.
        ZYRTest::LogCapture logger;
        DataContainer data;
        data.set_string("k", c.text);
        EXPECT_TRUE(data.has_key("k")) << c.text;
        EXPECT_EQ(data.has_number("k"), c.number) << c.text;
        if (!c.number) {
            EXPECT_EQ(data.get_float("k"), 0.0f) << c.text;
            EXPECT_EQ(data.get_double("k"), 0.0) << c.text;
            EXPECT_EQ(data.get_int("k"), 0) << c.text;
            // has_number and three getters have asked about the key by now: four questions, one
            // line.
            EXPECT_EQ(logger.count("State value k is not a number"), 1) << c.text;
        }
        std::string text;
        data.get_string("k", text);
        EXPECT_EQ(text, c.text);
    }
    const DataContainer empty;
    EXPECT_FALSE(empty.has_key("k"));
    EXPECT_FALSE(empty.has_number("k"));
}

// A refused value leaves the container as it was: f keeps its earlier 2.5, while d and g never
// come into being. Three refusals give three log lines.
TEST(DataContainerTest, NumbersThatAreNotFiniteAreNotStored)
{
    ZYRTest::LogCapture logger;
    DataContainer data;
    data.set_float("f", 2.5f);
    data.set_float("f", NAN);
    data.set_double("d", HUGE_VAL);
    data.set_float("g", -HUGE_VALF);
    EXPECT_FLOAT_EQ(data.get_float("f"), 2.5f);
    EXPECT_FALSE(data.has_key("d"));
    EXPECT_FALSE(data.has_key("g"));
    EXPECT_EQ(logger.count("is not finite, not saved"), 3);
}

// Switches the process to a locale whose decimal point is a comma, building one
// in folder when none is installed; false when there is no way to.
bool use_decimal_comma_locale(const std::string& folder)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        // glibc searches LOCPATH for compiled locales, so it must name the folder before setlocale
        // is tried again.
        setenv("LOCPATH", folder.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            return false;
        }
    }
    // A successful setlocale does not prove that the decimal point is a comma, so the formatted
    // text of 2.5 decides.
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    return std::string(probe) == "2,5";
}

// Under a comma locale, printf would write 2,500000 and strtod would stop at the point in 0.25 and
// return 0. The container's text must stay the same in both directions whatever the locale.
TEST(DataContainerTest, NumbersIgnoreTheProcessLocale)
{
    ZYRTest::TempDir dir;
    if (!use_decimal_comma_locale(dir.path())) {
        // The helper can fail after it has already switched the locale, so it is reset before the
        // skip.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    DataContainer data;
    data.set_float("f", 2.5f);
    data.set_double("g", 0.5);
    data.set_string("d", "0.25");
    std::string f;
    std::string g;
    data.get_string("f", f);
    data.get_string("g", g);
    const double d = data.get_double("d");
    const float d_float = data.get_float("d");
    // All values are collected by now, so the locale goes back before the checks and does not
    // carry over into later tests.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(f, "2.500000");
    EXPECT_EQ(g, "0.5000000000");
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_FLOAT_EQ(d_float, 0.25f);
}

TEST(DataContainerTest, MissingKeysReadAsDefaults)
{
    DataContainer data;
    data.set_int("present", 5);
    EXPECT_FALSE(data.has_key("missing"));
    EXPECT_EQ(data.get_int("missing"), 0);
    EXPECT_EQ(data.get_float("missing"), 0.0f);
    EXPECT_EQ(data.get_double("missing"), 0.0);
    EXPECT_FALSE(data.get_bool("missing"));
    // The string form leaves the caller's value alone when the key is missing, so a default can be
    // preset. The buffer form below instead overwrites its contents with an empty text.
    std::string kept = "default";
    data.get_string("missing", kept);
    EXPECT_EQ(kept, "default");
    char buffer[8] = "garbage";
    data.get_string("missing", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(DataContainerTest, KeysAreCaseSensitive)
{
    DataContainer data;
    data.set_int("Key", 1);
    EXPECT_TRUE(data.has_key("Key"));
    EXPECT_FALSE(data.has_key("key"));
}

TEST(DataContainerTest, TextIntoABufferNeverOverruns)
{
    DataContainer data;
    data.set_string("k", "abcdef");
    struct Case {
        std::size_t size;
        const char* expected;
    };
    // The size includes the terminator: 7 holds all of abcdef, 6 cuts it to abcde, and 1 leaves
    // room for the terminator alone.
    const Case cases[] = {{7, "abcdef"}, {6, "abcde"}, {1, ""}};
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, 'X', sizeof buffer);
        data.get_string("k", buffer, c.size);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        // The real buffer has 16 bytes, so the byte just past the stated size can be checked
        // without leaving the array.
        EXPECT_EQ(buffer[c.size], 'X') << "wrote past a buffer of " << c.size;
    }
}

// Setting an existing key removes its old record and appends a new one, so the text lists keys by
// their latest set, not their first.
TEST(DataContainerTest, ResettingAKeyMovesItToTheEnd)
{
    DataContainer data;
    data.set_int("a", 1);
    data.set_int("b", 2);
    data.set_int("a", 3);
    EXPECT_EQ(data.size(), 2u);
    EXPECT_EQ(data.to_string(), "b=2\na=3\n");
}

TEST(DataContainerTest, ToStringIntoABuffer)
{
    DataContainer empty;
    char buffer[16];
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_TRUE(empty.to_string(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(empty.size(), 0u);

    DataContainer data;
    data.set_string("key", "value");
    std::memset(buffer, 'X', sizeof buffer);
    // key=value and its newline are 10 characters, so 11 bytes is the smallest size that fits.
    // With 5 the text is cut to key= and the result is false.
    EXPECT_TRUE(data.to_string(buffer, 11));
    EXPECT_STREQ(buffer, "key=value\n");
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_FALSE(data.to_string(buffer, 5));
    EXPECT_STREQ(buffer, "key=");
    EXPECT_EQ(buffer[5], 'X');
}

// Gives tests the loader's way of adding records.
class LoadedContainer : public DataContainer
{
public:
    // Appends without looking for an earlier record of the key, which is how duplicates arise; the
    // setters would replace one.
    void push(const char* key, const char* value) { push_data(std::make_unique<Data>(Data{key, value})); }
};

TEST(DataContainerTest, RepeatedKeysFindTheFirstRecord)
{
    LoadedContainer data;
    data.push("k", "1");
    data.push("k", "2");
    EXPECT_EQ(data.size(), 2u);
    EXPECT_EQ(data.get_int("k"), 1);

    auto copy = data.clone();
    EXPECT_EQ(copy->size(), 2u);
    EXPECT_EQ(copy->get_int("k"), 1);

    // Removes the first record, k=1, and appends k=3. The older k=2 now stands before it, yet a
    // lookup must return the value just set.
    data.set_int("k", 3);
    EXPECT_EQ(data.to_string(), "k=2\nk=3\n");
    EXPECT_EQ(data.get_int("k"), 3);
    // Each further replacement removes the first record of the key that is left.
    data.set_int("j", 0);
    data.set_int("k", 4);
    EXPECT_EQ(data.to_string(), "k=3\nj=0\nk=4\n");
    data.set_int("k", 5);
    EXPECT_EQ(data.to_string(), "j=0\nk=4\nk=5\n");
    // k=4 still stands earlier in the text, but the lookup follows the latest set. Each
    // replacement removes one record and adds one, so the size stays at 3.
    EXPECT_EQ(data.get_int("k"), 5);
    EXPECT_EQ(data.size(), 3u);
}

TEST(DataContainerTest, CloneIsIndependent)
{
    DataContainer data;
    data.set_int("x", 1);
    data.set_string("y", "two");
    data.set_bool("z", true);
    auto copy = data.clone();
    EXPECT_EQ(copy->to_string(), "x=1\ny=two\nz=1\n");
    // In the copy, x moves to the end and w is appended after it; the original must show neither
    // change.
    copy->set_int("x", 9);
    copy->set_int("w", 4);
    EXPECT_EQ(data.to_string(), "x=1\ny=two\nz=1\n");
    EXPECT_EQ(copy->to_string(), "y=two\nz=1\nx=9\nw=4\n");
}

} // namespace
} // namespace ZYR
