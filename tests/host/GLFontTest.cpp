/*
 * Checks GLFont from its width tables up to the pixels on screen. The first tests run on a mock
 * adapter whose atlas image records the cells cut from it, their places and the batches, so sizes
 * and line breaks can be compared as numbers. Later ones draw the real atlas through the OpenGL
 * adapter and look for ink, or compare with a reference picture. The last reads the script that
 * makes the atlas and holds its widths against those of the font. Expected positions follow from
 * whole-pixel arithmetic on width, line height and scale.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "GraphicsFakes.h"
#include "host/GLFont.h"
#include "host/ISimFilesAdapter.h"

using namespace ZYR;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;
using ZYRTest::RecordingImage;

namespace {

// Answers image paths below a chosen root; the other paths are left empty, since these tests use
// the folder for images alone.
class ImageFolder : public ISimFilesAdapter
{
public:
    explicit ImageFolder(std::string root = "/images")
        : root(std::move(root))
    {
    }
    std::string root;
    void get_configfile_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_plane_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_plugin_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_image_path(char* out, std::size_t size, const char* name) const override
    {
        std::snprintf(out, size, "%s/%s", root.c_str(), name);
    }
    void get_sound_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_statefile_path(char* out, std::size_t, const char*, const char*) const override { out[0] = 0; }
    void get_settingsfile_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_menufile_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_settings_folder_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_directory_separator(char* out, std::size_t) const override { std::strcpy(out, "/"); }
};

class GLFontTest : public ::testing::Test
{
protected:
    GLFontTest()
    {
        // Set before the font is built, so that the font gets the recording image whenever it
        // asks. StrEq compares the text; without it the pointers would be compared.
        ON_CALL(adapter, cache_image(StrEq("/images/menu/fonts.png"))).WillByDefault(Return(&atlas));
        font = std::make_unique<GLFont>(adapter, files);
    }
    NiceMock<ZYRTest::MockGraphicsAdapter> adapter;
    ImageFolder files;
    RecordingImage atlas;
    // Declared last and so destroyed first, before the adapter, files and atlas it was built on.
    std::unique_ptr<GLFont> font;
};

} // namespace

TEST(GLFontDescriptor, GridPositionsAndWidths)
{
    GLFontDescriptor face(1, 0, 15, 19, 8);
    face.set_chars_width("Mm", 11);
    face.set_chars_width("A", 8);
    face.set_chars_width("Mm", 12); // replaces the group
    EXPECT_EQ(1u, face.get_x('A'));
    // Cells are counted from '!' in rows of eight: 'A' is 32 places on, hence four rows of 19 down
    // and back in column 0.
    EXPECT_EQ(76u, face.get_y('A'));
    EXPECT_EQ(1u + 7 * 15, face.get_x('('));
    EXPECT_EQ(0u, face.get_y('('));
    // A character without a cell, such as the space, '~' or one beyond ASCII, gets the face's
    // first cell as its position.
    EXPECT_EQ(1u, face.get_x(' '));
    EXPECT_EQ(0u, face.get_y('~'));
    EXPECT_EQ(1u, face.get_x('\xe9'));
    EXPECT_EQ(12u, face.get_cell_width('m'));
    // 'q' is in no group and gets the default width.
    EXPECT_EQ(7u, face.get_cell_width('q'));
    EXPECT_EQ(19u, face.get_line_height());
    face.set_scale(0.5f);
    // Scaled sizes drop the fraction: 12 becomes 6 and the line of 19 becomes 9. The cell sizes
    // stay unscaled, because they say what to cut from the atlas.
    EXPECT_EQ(6u, face.get_char_width('M'));
    EXPECT_EQ(12u, face.get_cell_width('M'));
    EXPECT_EQ(9u, face.get_line_height());
    EXPECT_EQ(19u, face.get_cell_height());
    face.set_line_height(30);
    // The line height is set unscaled, so 30 reads back as 15 at this scale.
    EXPECT_EQ(15u, face.get_line_height());
}

TEST_F(GLFontTest, FacesMeasureByTheirTables)
{
    struct Case {
        // An int, so that numbers outside the named faces can be tried; 7 and -1 measure like
        // NORMAL.
        int type;
        const char* text;
        unsigned width;
    };
    const Case cases[] = {
        {NORMAL, "Mm", 22}, {NORMAL, " ", 7},      {NORMAL, "~", 7},           {SMALL, "Mm", 19},
        {SMALL, " ", 6},    {SMALL_BOLD, "l|", 2}, {NORMAL_BOLD, "@'", 14},    {7, "Mm", 22},
        {-1, "Mm", 22},     {NORMAL, "", 0},       {SMALL, "\"()-1[rt{}", 40}, {NORMAL, "\\", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in face " + std::to_string(c.type));
        EXPECT_EQ(c.width, font->measure_string(c.text, static_cast<FontType>(c.type)));
    }
}

TEST_F(GLFontTest, FacesLieWhereTheAtlasHasThem)
{
    EXPECT_EQ(170u, font->typeToDescriptor(SMALL).get_x('A'));
    EXPECT_EQ(249u, font->typeToDescriptor(SMALL).get_y('A'));
    EXPECT_EQ(1u, font->typeToDescriptor(NORMAL).get_x('A'));
    EXPECT_EQ(76u, font->typeToDescriptor(NORMAL).get_y('A'));
    // '!' has the first cell, so its position is the corner of the face in the atlas.
    EXPECT_EQ(129u, font->typeToDescriptor(NORMAL_BOLD).get_x('!'));
    EXPECT_EQ(315u, font->typeToDescriptor(SMALL_BOLD).get_y('!'));
    // The addresses are compared: an unknown type gets the NORMAL descriptor itself, not an equal
    // one.
    EXPECT_EQ(&font->typeToDescriptor(NORMAL), &font->typeToDescriptor(static_cast<FontType>(7)));
}

TEST_F(GLFontTest, WriteCutsCellsAndPlacesThemOnTheLine)
{
    // 8 for 'A', 7 for '~' and 8 for 'b'.
    EXPECT_EQ(23u, font->write("A~b", 100, 500, 1000));
    // '~' is not drawn but advances.
    ASSERT_EQ(2u, atlas.draws.size());
    const auto& a = atlas.draws[0];
    EXPECT_EQ(1u, a.sx1);
    EXPECT_EQ(76u, a.sy1);
    EXPECT_EQ(9u, a.sx2);
    EXPECT_EQ(95u, a.sy2);
    EXPECT_EQ(100, a.dx1);
    // 19 * 2 / 3 drops to 12 and 19 / 3 to 6, so the glyph runs from 512 down to 494: 18 pixels
    // for a cell of 19.
    EXPECT_EQ(512, a.dy1); // two thirds of 19 above
    EXPECT_EQ(108, a.dx2);
    EXPECT_EQ(494, a.dy2); // one third below
    EXPECT_EQ(115, atlas.draws[1].dx1);
    EXPECT_EQ(123, atlas.draws[1].dx2);

    atlas.draws.clear();
    // Each width is rounded down by itself before adding: 9 gives 4 and 10 gives 5.
    EXPECT_EQ(9u, font->write("Mm", 0, 100, 1000, 0.5f, SMALL));
    // The same text measures 19 in a new font. The scale given to write stays with the face and
    // applies to later measuring.
    EXPECT_EQ(9u, font->measure_string("Mm", SMALL));
    ASSERT_EQ(2u, atlas.draws.size());
    // The unscaled cell is stretched over the scaled width and line.
    EXPECT_EQ(9u, atlas.draws[0].sx2 - atlas.draws[0].sx1);
    EXPECT_EQ(16u, atlas.draws[0].sy2 - atlas.draws[0].sy1);
    EXPECT_EQ(4, atlas.draws[0].dx2 - atlas.draws[0].dx1);
    EXPECT_EQ(105, atlas.draws[0].dy1);
    EXPECT_EQ(98, atlas.draws[0].dy2);
}

TEST_F(GLFontTest, ACharacterOutsideAsciiIsDrawnFromLettersItHas)
{
    // "G1000™" as "G1000TM", "é" as "e": cells of T, M and e, measured as drawn.
    EXPECT_EQ(font->measure_string("G1000TM Caf\u00E9", NORMAL), font->measure_string("G1000\u2122 Cafe", NORMAL));
    // One character of the text gives two glyphs, and the returned width covers both.
    EXPECT_EQ(font->measure_string("TM", NORMAL), font->write("\u2122", 0, 100, 1000));
    ASSERT_EQ(2u, atlas.draws.size());
    const GLFontDescriptor& face = font->typeToDescriptor(NORMAL);
    EXPECT_EQ(face.get_x('T'), atlas.draws[0].sx1);
    EXPECT_EQ(face.get_x('M'), atlas.draws[1].sx1);
}

TEST_F(GLFontTest, WordWrap)
{
    // In face 2, word80 is ten 8-pixel glyphs wide.
    const std::string word80 = "yyyyyyyyyy";
    struct Case {
        const char* name;
        std::string text;
        unsigned wrap;
        std::vector<int> line_of_each_draw; // line numbers of the drawn glyphs
    };
    // In the second row the first word takes 80 pixels, the space 7 and "yy" 16, 103 in all and
    // over the limit of 100. Lines break at spaces alone, so a word that is too long runs past the
    // limit.
    const Case cases[] = {
        {"two words fit", "ab cd", 100, {0, 0, 0, 0}},
        {"second word wraps", word80 + " " + "yy", 100, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"long word never breaks", word80 + word80, 100, std::vector<int>(20, 0)},
        {"wrap 0 breaks at every space", "a b c", 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        atlas.draws.clear();
        const unsigned width = font->write(c.text.c_str(), 10, 500, c.wrap);
        // The returned width is that of the whole text as if it stood on one line, wrapped or not.
        EXPECT_EQ(font->measure_string(c.text.c_str(), NORMAL), width);
        const std::vector<int>& expected = c.line_of_each_draw;
        ASSERT_EQ(expected.size(), atlas.draws.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(512 - 19 * expected[i], atlas.draws[i].dy1) << i;
    }
    // A wrapped word starts at x.
    atlas.draws.clear();
    font->write((word80 + " yy").c_str(), 10, 500, 100);
    // The space is not drawn, so draw 10 is the first letter of the second word. at() throws if
    // there are fewer draws.
    EXPECT_EQ(10, atlas.draws.at(10).dx1);
}

TEST_F(GLFontTest, EachTextReachesTheAtlasInBatchesOverItsLines)
{
    // A batch holds up to 64 glyphs, so 70 make one of 64 and one of 6. A line break does not end
    // a batch, and a text without glyphs sends none.
    struct Case {
        std::string text;
        std::vector<std::size_t> batches;
    } cases[] = {
        {"yyyyyyyyyy yy", {12}}, // wrapped onto two lines, still one batch
        {"   ", {}},             // blanks draw nothing
        {std::string(70, 'y'), {64, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        atlas.draws.clear();
        // The image keeps recording, so both lists are emptied or the counts of the last case
        // would stay in.
        atlas.batches.clear();
        font->write(c.text.c_str(), 10, 500, 100);
        EXPECT_EQ(c.batches, atlas.batches);
        for (const auto& d : atlas.draws)
            EXPECT_FLOAT_EQ(1.0f, d.alpha);
    }
}

TEST(GLFontAtlas, MissingAtlasDrawsNothingButStillMeasures)
{
    NiceMock<ZYRTest::MockGraphicsAdapter> adapter;
    RecordingImage atlas;
    atlas.is_loaded = false;
    ON_CALL(adapter, cache_image(::testing::_)).WillByDefault(Return(&atlas));
    ImageFolder files;
    GLFont font(adapter, files);
    // Nothing drawn means a width of 0, while measure_string needs the tables alone and still
    // answers 22.
    EXPECT_EQ(0u, font.write("Mm", 0, 100, 100));
    EXPECT_TRUE(atlas.draws.empty());
    EXPECT_EQ(22u, font.measure_string("Mm", NORMAL));
}

#include "ReferenceImage.h"
#include "StandinGL.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace {

// Draws with the real atlas from the source folder into a screen the tests can read back.
class GLFontPixelTest : public ZYRTest::StandinGraphicsTest
{
protected:
    void SetUp() override
    {
        StandinGraphicsTest::SetUp();
        // Comes after the base SetUp, which provides the adapter the font is built on.
        font = std::make_unique<GLFont>(*adapter, files);
    }
    void TearDown() override
    {
        // The font goes first, while the adapter it uses is still there.
        font.reset();
        StandinGraphicsTest::TearDown();
    }
    void paper() { adapter->draw_abs_rect(0, 0, WIDTH, HEIGHT, Color::white); }

    ImageFolder files{std::string(ZYR_SOURCE_DIR) + "/data/images"};
    std::unique_ptr<GLFont> font;
};

} // namespace

TEST_F(GLFontPixelTest, GlyphsSitInTheirWidthsAroundTheReferenceHeight)
{
    // Declared outside, so that the width found while drawing can be checked afterwards.
    unsigned width = 0;
    draw([&] {
        paper();
        width = font->write("Mm W", 20, 100, 500);
    });
    // M 11, m 11, the space 7, W 10: face 2 at scale 1.
    EXPECT_EQ(39u, width);
    const std::vector<unsigned char> white = {255, 255, 255};
    auto ink = [&](int from, int to) { return ZYRTest::ink_columns(host(), from, to, 80, 120, white); };
    // Each range is one advance, starting at x = 20: M up to 31, m up to 42, the space up to 49
    // and W up to 59. Ink outside them would mean a glyph wider than its table says.
    EXPECT_FALSE(ink(20, 31).empty());
    EXPECT_FALSE(ink(31, 42).empty());
    EXPECT_TRUE(ink(42, 49).empty());
    EXPECT_FALSE(ink(49, 59).empty());
    EXPECT_TRUE(ink(0, 20).empty());
    EXPECT_TRUE(ink(59, 200).empty());
    // Two thirds of the 19-pixel line above y, one third below.
    EXPECT_TRUE(ZYRTest::ink_columns(host(), 0, 200, 112, 150, white).empty());
    EXPECT_TRUE(ZYRTest::ink_columns(host(), 0, 200, 0, 94, white).empty());
    EXPECT_FALSE(ZYRTest::ink_columns(host(), 20, 31, 100, 112, white).empty());
}

TEST_F(GLFontPixelTest, WrappedLinesStartAtX)
{
    draw([&] {
        paper();
        font->write("MMMMM MMMMM", 10, 120, 80, SMALL);
    });
    const std::vector<unsigned char> white = {255, 255, 255};
    // Face 0: M is 9 wide, the line 16 high; the second word goes one line lower, from x.
    EXPECT_FALSE(ZYRTest::ink_columns(host(), 10, 55, 115, 130, white).empty());
    // The first line runs from 130 to 115, with 10 of its 16 pixels above y = 120 and 5 below. The
    // second lies 16 lower, from 114 to 99. Five letters of 9 pixels end at 55 in both.
    EXPECT_FALSE(ZYRTest::ink_columns(host(), 10, 55, 99, 114, white).empty());
    EXPECT_TRUE(ZYRTest::ink_columns(host(), 56, 200, 90, 150, white).empty());
}

TEST_F(GLFontPixelTest, FontsReference)
{
    BitmapFont digits(*adapter, (std::string(ZYR_SOURCE_DIR) + "/data/images/font/digital_orange").c_str());
    digits.set_monospaced(14);
    digits.set_default_scale(0.6f);
    draw([&] {
        paper();
        font->write("Face 0: Oil pressure 62 psi", 4, 140, 190, SMALL);
        font->write("Face 1: Quotation", 4, 124, 190, SMALL_BOLD);
        font->write("Face 2: Engine status", 4, 106, 190, NORMAL);
        font->write("Face 3: Repair", 4, 86, 190, NORMAL_BOLD);
        // The dark ground has to come before the digits, or it would cover them.
        adapter->draw_abs_rect(0, 0, WIDTH, 60, Color::black);
        digits.write("118.25", 4, 55);
        digits.write("ALT 4500", 4, 28, 0.5f, 1, 1.0f);
    });
    const std::string shot = dir.path() + "/fonts.png";
    // Without the saved picture there is nothing to compare, so the test stops here.
    ASSERT_TRUE(host().save_screen_png(shot));
    ZYRTest::expect_like_reference(shot, "fonts");
}

#include <fstream>
#include <regex>

// The atlas is drawn by scripts/make-fonts from its own copy of the width
// tables: a glyph whose widths differ would be cut off or run into its neighbour.
TEST_F(GLFontTest, WidthTablesMatchTheAtlasGenerator)
{
    // If the script cannot be opened the text stays empty, and the search for the table name below
    // fails.
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/scripts/make-fonts");
    const std::string script((std::istreambuf_iterator<char>(in)), {});
    const std::pair<const char*, FontType> tables[] = {{"TABLE_A", SMALL}, {"TABLE_B", NORMAL}};
    for (const auto& table : tables) {
        SCOPED_TRACE(table.first);
        const std::size_t start = script.find(std::string(table.first) + " = {");
        ASSERT_NE(std::string::npos, start);
        // The table ends at a brace with a line break after it. A brace among the quoted
        // characters does not end it, because a quote follows there.
        const std::string body = script.substr(start, script.find("}\n", start) - start);
        // Matches a width and its quoted characters, as in 11: "Mm". A backslash takes the next
        // character with it, so an escaped quote does not end the group.
        const std::regex group(R"((\d+): \"((?:[^\"\\]|\\.)*)\")");
        std::size_t glyphs = 0;
        for (std::sregex_iterator it(body.begin(), body.end(), group), end; it != end; ++it) {
            const unsigned width = static_cast<unsigned>(std::stoul((*it)[1]));
            // Drops the backslash of each escape, so that an escaped quote counts as one
            // character.
            const std::string chars = std::regex_replace((*it)[2].str(), std::regex(R"(\\(.))"), "$1");
            for (char c : chars) {
                EXPECT_EQ(width, font->typeToDescriptor(table.second).get_cell_width(c)) << c;
                ++glyphs;
            }
        }
        // '!' to '}' are 93 characters. The count fails if the pattern skipped a group, which the
        // width checks alone would not notice.
        EXPECT_EQ(93u, glyphs);
    }
}
