#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "FileTestSupport.h"
#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "host/BitmapFont.h"

using namespace ZYR;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;
using ZYRTest::RecordingImage;

namespace {

// One glyph line. The xoffset of 3 and xadvance of 99 are values that would show up if they were
// used: the tests expect a glyph of width 12 to advance by 12.
std::string glyph(int id, int x, int y, int w, int h, int yoffset)
{
    return "char id=" + std::to_string(id) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
        " width=" + std::to_string(w) + " height=" + std::to_string(h) +
        " xoffset=3 yoffset=" + std::to_string(yoffset) + " xadvance=99 page=0 chnl=15\n";
}

class BitmapFontTest : public ::testing::Test
{
protected:
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a font reads it. An earlier text is replaced.
    void write_fnt(const std::string& text) { std::ofstream(base() + ".fnt") << text; }
    std::string base() const { return dir.path() + "/digits"; }
    std::unique_ptr<BitmapFont> make()
    {
        // Only the exact path of the atlas gives the image. It belongs to the fixture, so what the
        // font draws can be read from it afterwards.
        ON_CALL(adapter, cache_image(StrEq(base() + ".png"))).WillByDefault(Return(&atlas));
        return std::make_unique<BitmapFont>(adapter, base().c_str());
    }

    ZYRTest::TempDir dir;
    ZYRTest::LogCapture log;
    NiceMock<ZYRTest::MockGraphicsAdapter> adapter;
    RecordingImage atlas;
};

// '1', '2' and '.' as in a digits-only display font, with header and kerning lines.
const std::string mDigits = "info face=\"x\" size=32\ncommon lineHeight=20 base=16\npage id=0 file=\"digits.png\"\n"
                            "chars count=3\n" +
    glyph('1', 10, 0, 12, 16, 2) + glyph('2', 30, 0, 12, 16, 2) + glyph('.', 50, 0, 4, 4, 14) +
    "kernings count=1\nkerning first=49 second=50 amount=-1\n";

// A marker told by its address, not its text: the test compares the pointers.
const char* const mFifo = "(fifo)";

} // namespace

// At a pitch of 20, a digit 12 wide starts 8 into its cell: '1' covers 108 to 120 and '2' 128 to
// 140. The dot keeps its own width of 4 and starts at its left edge.
TEST_F(BitmapFontTest, FixedPitchRightAlignsGlyphsAndLeftAlignsTheDot)
{
    write_fnt(mDigits);
    auto font = make();
    font->set_monospaced(20);

    EXPECT_EQ(40, font->write("12", 100, 300));
    ASSERT_EQ(2u, atlas.draws.size());
    EXPECT_EQ(108, atlas.draws[0].dx1);
    EXPECT_EQ(120, atlas.draws[0].dx2);
    EXPECT_EQ(128, atlas.draws[1].dx1);
    EXPECT_EQ(140, atlas.draws[1].dx2);
    // Source rectangle from the glyph line; top and bottom from yoffset and height.
    EXPECT_EQ(30u, atlas.draws[1].sx1);
    EXPECT_EQ(42u, atlas.draws[1].sx2);
    EXPECT_EQ(16u, atlas.draws[1].sy2);
    // The top is 300 less the yoffset of 2, the bottom another 16 lower, at 282.
    EXPECT_EQ(298, atlas.draws[1].dy1);
    EXPECT_EQ(282, atlas.draws[1].dy2);

    atlas.draws.clear();
    // 20 for '1', 4 for the dot and 20 for '2'. The last cell thus starts at 124 and its digit at
    // 132.
    EXPECT_EQ(44, font->write("1.2", 100, 300));
    ASSERT_EQ(3u, atlas.draws.size());
    EXPECT_EQ(120, atlas.draws[1].dx1);
    EXPECT_EQ(124, atlas.draws[1].dx2);
    EXPECT_EQ(132, atlas.draws[2].dx1);
    EXPECT_EQ("", log.lines());
}

// The advance is the sum over the characters of width times scale plus spacing: "12" at 0.5 with
// spacing 2 gives 2 × (6 + 2) = 16. A space takes the pitch if there is one, else the width of
// 'a', else nothing, so with an 'a' of 10 it gives 10 × 0.5 + 1 = 6.
TEST_F(BitmapFontTest, AdvanceOfSpacesUnknownCharactersAndScales)
{
    struct Case {
        const char* name;
        bool with_a;
        // -1 stands for no fixed pitch, which leaves the glyphs their own widths.
        int pitch;
        const char* text;
        float scale;
        int spacing;
        int advance;
        std::size_t draws;
    };
    const Case cases[] = {
        {"space without a", false, -1, " ", 1.0f, 0, 0, 0},
        {"space with a", true, -1, " ", 0.5f, 1, 6, 0},
        {"space at a pitch", false, 20, " ", 1.0f, 3, 23, 0},
        {"unknown characters", false, -1, "x1y", 1.0f, 0, 12, 1},
        {"proportional scaled", false, -1, "12", 0.5f, 2, 16, 2},
        {"proportional a", true, -1, "a1", 1.0f, 0, 22, 2},
        {"empty", true, 20, "", 1.0f, 0, 0, 0},
        {"negative byte", false, -1, "\xe9", 1.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_fnt(mDigits + (c.with_a ? glyph('a', 60, 0, 10, 12, 4) : ""));
        auto font = make();
        font->set_monospaced(c.pitch);
        // The atlas is shared by all the cases, so the draws of the one before have to go.
        atlas.draws.clear();
        EXPECT_EQ(c.advance, font->write(c.text, 10, 100, c.scale, c.spacing, 0.5f));
        EXPECT_EQ(c.draws, atlas.draws.size());
        for (const auto& d : atlas.draws)
            EXPECT_FLOAT_EQ(0.5f, d.alpha);
    }
}

TEST_F(BitmapFontTest, EachTextReachesTheAtlasAsOneBatchOfItsGlyphs)
{
    write_fnt(mDigits);
    auto font = make();
    font->set_monospaced(20);
    struct Case {
        std::string text;
        // The number of glyphs in each batch, in order. 64 is the most that one takes, so 70
        // glyphs come as 64 and 6.
        std::vector<std::size_t> batches;
    } cases[] = {
        {"12", {2}},
        {"1 x.2", {3}}, // spaces and glyphs the font lacks take no place in the batch
        {"x x", {}},
        {std::string(64, '1'), {64}},
        {std::string(70, '2'), {64, 6}}, // a long text in batches that go on where the last stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        atlas.draws.clear();
        atlas.batches.clear();
        // The fourth argument is the alpha in this form of write, not a scale.
        font->write(c.text.c_str(), 100, 300, 0.5f);
        EXPECT_EQ(c.batches, atlas.batches);
        for (std::size_t i = 0; i < atlas.draws.size(); ++i)
            EXPECT_FLOAT_EQ(0.5f, atlas.draws[i].alpha);
    }
    // Looks at what the last case left behind, so the 70 glyphs must stay last in the table. The
    // first glyph of the second batch is the 65th: 64 cells of 20 come before it, then the 8 that
    // right-align it.
    ASSERT_EQ(70u, atlas.draws.size());
    EXPECT_EQ(100 + 64 * 20 + 8, atlas.draws[64].dx1);
}

TEST_F(BitmapFontTest, TheDegreeSignOfUtf8TextDrawsItsGlyph)
{
    write_fnt(mDigits + glyph(176, 70, 0, 8, 6, 1));
    auto font = make();
    // "12°1": the two bytes C2 B0 are one glyph; a lone lead byte or a three-byte
    // character draws nothing and swallows nothing after it.
    const struct {
        // The literals are split after an escape because a hexadecimal one takes in every hex
        // digit that follows, and the '1' or '2' would become part of it.
        const char* text;
        int advance;
        // The left edge in the atlas tells which glyph was drawn: 10 is '1', 30 is '2' and 70 the
        // degree sign. The first case advances 12 + 12 + 8 + 12 = 44.
        std::vector<unsigned> sources;
    } cases[] = {
        {"12\xC2\xB0"
         "1",
         44,
         {10, 30, 70, 10}},
        {"\xC2"
         "1",
         12,
         {10}},
        {"\xE2\x84\x83"
         "2",
         12,
         {30}},
    };
    for (const auto& c : cases) {
        atlas.draws.clear();
        EXPECT_EQ(c.advance, font->write(c.text, 0, 100)) << c.text;
        std::vector<unsigned> sources;
        for (const auto& d : atlas.draws)
            sources.push_back(d.sx1);
        EXPECT_EQ(c.sources, sources) << c.text;
    }
}

TEST_F(BitmapFontTest, ACharacterTheFontLacksIsDrawnFromGlyphsItHas)
{
    write_fnt(mDigits + glyph('T', 60, 0, 10, 16, 2) + glyph('M', 80, 0, 14, 16, 2));
    auto font = make();
    // The trade mark sign as T and M; an en dash, which has no glyph to stand for it, left out.
    EXPECT_EQ(36, font->write("1\u2122\u2013", 0, 100));
    std::vector<unsigned> sources;
    for (const auto& d : atlas.draws)
        sources.push_back(d.sx1);
    EXPECT_EQ((std::vector<unsigned>{10, 60, 80}), sources);
}

TEST_F(BitmapFontTest, DefaultScaleAndSeparateAxes)
{
    write_fnt(mDigits);
    auto font = make();
    font->set_default_scale(0.5f);
    // The default scale applies when none is given: 12 × 0.5 = 6. The top is 100 - 2 × 0.5 = 99
    // and the bottom 16 × 0.5 = 8 lower.
    EXPECT_EQ(6, font->write("1", 0, 100));
    ASSERT_EQ(1u, atlas.draws.size());
    EXPECT_EQ(99, atlas.draws[0].dy1);
    EXPECT_EQ(91, atlas.draws[0].dy2);
    EXPECT_FLOAT_EQ(1.0f, atlas.draws[0].alpha);

    atlas.draws.clear();
    // Scales given in the call replace the default one: the width is 12 × 2 = 24 and the height 16
    // × 0.25 = 4. The top would be 99.5 and comes out as 99.
    EXPECT_EQ(24, font->write("1", 0, 100, 2.0f, 0.25f, 0, 1.0f));
    EXPECT_EQ(24, atlas.draws[0].dx2);
    EXPECT_EQ(99, atlas.draws[0].dy1);
    EXPECT_EQ(95, atlas.draws[0].dy2);
}

TEST_F(BitmapFontTest, FirstGlyphLineOfAnIdWins)
{
    // The second line differs in source and width, so either the advance or the source edge would
    // show that it had been taken.
    write_fnt(glyph('1', 10, 0, 12, 16, 2) + glyph('1', 70, 0, 30, 16, 2));
    auto font = make();
    EXPECT_EQ(12, font->write("1", 0, 100));
    EXPECT_EQ(10u, atlas.draws.at(0).sx1);
}

TEST_F(BitmapFontTest, BrokenFilesAreLoggedAndDrawNothing)
{
    struct Case {
        const char* name;
        bool atlas_loaded;
        const char* fnt; // null: no glyph file; mFifo: a FIFO in its place
        std::string log;
        // The advance of a space at a pitch of 20. It is kept when only the glyphs are lacking,
        // but is 0 without the atlas.
        int pitch_advance;
    };
    const Case cases[] = {
        {"atlas missing", false, mDigits.c_str(), "Cannot load " + base() + ".png\n", 0},
        {"glyph file missing", true, nullptr, "Cannot load " + base() + ".fnt\n", 20},
        {"no glyph lines", true, "info face=\"x\"\nchars count=0\ncharacters\n",
         "The font did not contain any valid char: " + base() + ".fnt\n", 20},
        {"glyph file a FIFO", true, mFifo, base() + ".fnt is not a regular file; it is left as it is\n", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fnt = base() + ".fnt";
        // Each case starts with no glyph file; mkfifo would also fail on a path that exists.
        std::remove(fnt.c_str());
        if (c.fnt == mFifo)
            ASSERT_EQ(0, ::mkfifo(fnt.c_str(), 0600));
        else if (c.fnt != nullptr)
            write_fnt(c.fnt);
        // Set before the font is made, as the message about the atlas is expected from its
        // construction.
        atlas.is_loaded = c.atlas_loaded;
        log.clear();
        atlas.draws.clear();
        std::unique_ptr<BitmapFont> font;
        // Opening a FIFO to read can wait for a writer without end, so the font is made under a
        // time limit.
        EXPECT_TRUE(ZYRTest::returns_in_time([&] { font = make(); }, fnt));
        EXPECT_EQ(c.log, log.lines());
        // Asked before the pitch is set: with no glyphs to use, the digits neither draw nor
        // advance.
        EXPECT_EQ(0, font->write("12", 0, 100));
        font->set_monospaced(20);
        EXPECT_EQ(c.pitch_advance, font->write(" ", 0, 100));
        EXPECT_TRUE(atlas.draws.empty());
    }
}

#include "ReferenceImage.h"
#include "StandinGL.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace {

class BitmapFontPixelTest : public ZYRTest::StandinGraphicsTest
{
protected:
    void SetUp() override
    {
        StandinGraphicsTest::SetUp();
        font = std::make_unique<BitmapFont>(*adapter,
                                            (std::string(ZYR_SOURCE_DIR) + "/data/images/font/digital_orange").c_str());
    }
    void TearDown() override
    {
        // The font was built on the adapter, so it goes before the base class tears down.
        font.reset();
        StandinGraphicsTest::TearDown();
    }
    // Rows 60 to 110 take in a line written at y 100, whose digits lie between 70 and 93. Black
    // counts as background.
    std::vector<int> ink(int from, int to) const { return ZYRTest::ink_columns(host(), from, to, 60, 110, {0, 0, 0}); }

    std::unique_ptr<BitmapFont> font;
};

// The range includes from and leaves out to. No columns at all give false, so a text that drew
// nothing cannot pass.
bool all_within(const std::vector<int>& columns, int from, int to)
{
    for (int x : columns)
        if (x < from || x >= to)
            return false;
    return !columns.empty();
}

} // namespace

TEST_F(BitmapFontPixelTest, FixedPitchPlacesGlyphsInTheirCells)
{
    // The shipped display font: every glyph 19 pixels wide, the top of its digits 7 below the line's top.
    font->set_monospaced(30);
    int advance = 0;
    draw([&] { advance = font->write("1.5", 20, 100); });
    // The two digits take a cell of 30 each and the dot its own 19, 79 in all. A digit leaves the
    // first 30 - 19 = 11 columns of its cell empty, so the ink starts at 31.
    EXPECT_EQ(30 + 19 + 30, advance);
    EXPECT_TRUE(all_within(ink(20, 130), 20 + 11, 20 + 79));
    EXPECT_TRUE(all_within(ink(20, 50), 31, 50));  // '1' right-aligned in its cell
    EXPECT_TRUE(all_within(ink(50, 69), 50, 69));  // '.' left-aligned after it
    EXPECT_TRUE(all_within(ink(69, 130), 80, 99)); // '5' right-aligned in the third cell
    // Rows: digits from 7 to 30 below the line's top.
    EXPECT_TRUE(ZYRTest::ink_columns(host(), 20, 130, 100 - 7, 200, {0, 0, 0}).empty());
    // Nothing may be drawn below the digits either; the check after this one makes sure that the
    // rows between do have ink.
    EXPECT_TRUE(ZYRTest::ink_columns(host(), 20, 130, 0, 100 - 30, {0, 0, 0}).empty());
    EXPECT_FALSE(ZYRTest::ink_columns(host(), 80, 99, 100 - 29, 100 - 8, {0, 0, 0}).empty());
}

TEST_F(BitmapFontPixelTest, ProportionalTextAdvancesByScaledWidths)
{
    int advance = 0;
    draw([&] { advance = font->write("8 8", 20, 100, 0.5f, 2, 1.0f); });
    // Each glyph 19 × 0.5 + 2 = 11 pixels; the space takes the width of 'a'.
    EXPECT_EQ(33, advance);
    const auto columns = ink(0, 200);
    EXPECT_TRUE(all_within(columns, 20, 20 + 33));
    EXPECT_FALSE(ink(20, 29).empty());
    // The space is the second of three steps of 11: it runs from 31 to 42, and the next glyph
    // starts at 42.
    EXPECT_TRUE(ink(31, 42).empty());
    EXPECT_FALSE(ink(42, 51).empty());
    // The glyphs are orange.
    bool orange = false;
    // One orange pixel is enough, and both loops stop at the first. The columns are those of the
    // first glyph, 9.5 wide from x 20.
    for (int x = 20; x < 29 && !orange; ++x)
        for (int y = 80; y < 100 && !orange; ++y) {
            auto p = pixel(x, y);
            orange = p[0] > 200 && p[1] > 60 && p[1] < 140 && p[2] < 40;
        }
    EXPECT_TRUE(orange);
}
