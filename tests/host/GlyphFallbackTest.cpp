// Characters a font lacks: drawn from characters it has, or left out.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "host/GlyphFallback.h"

using namespace ZYR;

namespace {

// The fonts the plug-in draws with hold ASCII (the report's), a few digits (a display's) or
// Latin-1 with some typographic marks (the host's).
enum class Font { ASCII, DIGITS, TYPOGRAPHIC };

// Passed to GlyphFallback::fit as its lookup; the untyped pointer must be the address of a live
// Font. None of the three sets holds the space or the line break, yet one case expects both to
// stay, so fit has to keep them without asking for them here.
bool has(const void* font, char32_t code)
{
    switch (*static_cast<const Font*>(font)) {
        case Font::ASCII:
            return code > 0x20 && code < 0x7F;
        case Font::DIGITS:
            return (code >= '0' && code <= '9') || code == '.';
        case Font::TYPOGRAPHIC:
            return (code > 0x20 && code < 0x7F) || (code >= 0xA1 && code <= 0xFF) || code == 0x2019;
    }
    return false;
}

struct Case {
    const char* name;
    Font font;
    const char* text;
    const char* shown;
};

class GlyphFallbackTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(GlyphFallbackTest, ShowsWhatTheFontHas)
{
    const Case& c = GetParam();
    // Old text in the storage shows that a result replaces what was there and is not appended to
    // it.
    std::string storage = "left from an earlier text";
    const char* shown = GlyphFallback::fit(c.text, has, &c.font, storage);
    EXPECT_STREQ(c.shown, shown);
    // A text the font shows whole is not copied.
    EXPECT_EQ(std::string(c.text) == c.shown, shown == c.text);
}

// Where several replacements exist, the order counts: the bullet becomes a middle dot (0xB7,
// within 0xA1 to 0xFF) in the typographic font, and a star only in ASCII, which ends below 0x7F.
// The literal with the stray byte is split because B is a hex digit and would otherwise be read as
// part of the escape.
const Case mCases[] = {
    {"the trade mark sign as T and M", Font::ASCII, "Garmin G1000\u2122 Cockpit Reference Guide",
     "Garmin G1000TM Cockpit Reference Guide"},
    {"left out where the font has no T or M", Font::DIGITS, "12\u21223", "123"},
    {"a quote kept where the font has it", Font::TYPOGRAPHIC, "Pilot\u2019s", "Pilot\u2019s"},
    {"a quote made plain", Font::ASCII, "Pilot\u2019s", "Pilot's"},
    {"letters without their marks", Font::ASCII, "Caf\u00E9 \u00C6ro \u00DFt", "Cafe AEro sst"},
    {"a bullet as a middle dot first", Font::TYPOGRAPHIC, "\u2022 Fuel", "\u00B7 Fuel"},
    {"a bullet as a star", Font::ASCII, "\u2022 Fuel", "* Fuel"},
    {"a degree written as superscript zero", Font::TYPOGRAPHIC, "Flaps 10\u2070", "Flaps 10\u00B0"},
    {"a degree the font lacks left out", Font::ASCII, "Flaps 10\u2070", "Flaps 10"},
    {"a character with no stand-in left out", Font::ASCII, "\u4E2D1", "1"},
    {"a stray byte left out", Font::ASCII, "A\xFF"
                                           "B",
     "AB"},
    {"a sequence cut short left out", Font::ASCII, "A\xE2\x84", "A"},
    {"spaces and line breaks stay", Font::DIGITS, "1 2\n3", "1 2\n3"},
    {"empty", Font::DIGITS, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, GlyphFallbackTest, ::testing::ValuesIn(mCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the phrases used as case names are converted first.
                             return TestSupport::case_name(info.param.name);
                         });

} // namespace
