#include <gtest/gtest.h>

#include <fstream>

#include "GraphicsFakes.h"
#include "TempDir.h"
#include "host/BitmapFont.h"

using namespace ZYR;
using ZYRTest::RecordingImage;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

namespace {

std::string glyph(int id, int x, int y, int w, int h, int yoffset)
{
    return "char id=" + std::to_string(id) + " x=" + std::to_string(x) + " y=" + std::to_string(y)
        + " width=" + std::to_string(w) + " height=" + std::to_string(h) + " xoffset=3 yoffset="
        + std::to_string(yoffset) + " xadvance=99 page=0 chnl=15\n";
}

class BitmapFontTest : public ::testing::Test {
protected:
    void write_fnt(const std::string& text) { std::ofstream(base() + ".fnt") << text; }
    std::string base() const { return dir.path() + "/digits"; }
    std::unique_ptr<BitmapFont> make()
    {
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
                            "chars count=3\n"
    + glyph('1', 10, 0, 12, 16, 2) + glyph('2', 30, 0, 12, 16, 2) + glyph('.', 50, 0, 4, 4, 14)
    + "kernings count=1\nkerning first=49 second=50 amount=-1\n";

} // namespace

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
    EXPECT_EQ(298, atlas.draws[1].dy1);
    EXPECT_EQ(282, atlas.draws[1].dy2);

    atlas.draws.clear();
    EXPECT_EQ(44, font->write("1.2", 100, 300));
    ASSERT_EQ(3u, atlas.draws.size());
    EXPECT_EQ(120, atlas.draws[1].dx1);
    EXPECT_EQ(124, atlas.draws[1].dx2);
    EXPECT_EQ(132, atlas.draws[2].dx1);
    EXPECT_EQ("", log.lines);
}

TEST_F(BitmapFontTest, AdvanceOfSpacesUnknownCharactersAndScales)
{
    struct Case {
        const char* name;
        bool with_a;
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
        atlas.draws.clear();
        EXPECT_EQ(c.advance, font->write(c.text, 10, 100, c.scale, c.spacing, 0.5f));
        EXPECT_EQ(c.draws, atlas.draws.size());
        for (const auto& d : atlas.draws)
            EXPECT_FLOAT_EQ(0.5f, d.alpha);
    }
}

TEST_F(BitmapFontTest, DefaultScaleAndSeparateAxes)
{
    write_fnt(mDigits);
    auto font = make();
    font->set_default_scale(0.5f);
    EXPECT_EQ(6, font->write("1", 0, 100));
    ASSERT_EQ(1u, atlas.draws.size());
    EXPECT_EQ(99, atlas.draws[0].dy1);
    EXPECT_EQ(91, atlas.draws[0].dy2);
    EXPECT_FLOAT_EQ(1.0f, atlas.draws[0].alpha);

    atlas.draws.clear();
    EXPECT_EQ(24, font->write("1", 0, 100, 2.0f, 0.25f, 0, 1.0f));
    EXPECT_EQ(24, atlas.draws[0].dx2);
    EXPECT_EQ(99, atlas.draws[0].dy1);
    EXPECT_EQ(95, atlas.draws[0].dy2);
}

TEST_F(BitmapFontTest, FirstGlyphLineOfAnIdWins)
{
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
        const char* fnt; // null: no glyph file
        std::string log;
        int pitch_advance;
    };
    const Case cases[] = {
        {"atlas missing", false, mDigits.c_str(), "Cannot load " + base() + ".png\n", 0},
        {"glyph file missing", true, nullptr, "Cannot load " + base() + ".fnt\n", 20},
        {"no glyph lines", true, "info face=\"x\"\nchars count=0\ncharacters\n",
            "The font did not contain any valid char: " + base() + ".fnt\n", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove((base() + ".fnt").c_str());
        if (c.fnt != nullptr)
            write_fnt(c.fnt);
        atlas.is_loaded = c.atlas_loaded;
        log.lines.clear();
        atlas.draws.clear();
        auto font = make();
        EXPECT_EQ(c.log, log.lines);
        EXPECT_EQ(0, font->write("12", 0, 100));
        font->set_monospaced(20);
        EXPECT_EQ(c.pitch_advance, font->write(" ", 0, 100));
        EXPECT_TRUE(atlas.draws.empty());
    }
}
