/*
 * Checks the host's drawing side: the text record of XPLMGraphics calls, the OpenGL surface that
 * windows draw on, and the measuring and wrapping of text. The picture tests set the screen size,
 * create a context, open windows with a draw callback and run frames, then read pixels back with
 * screen_pixel or from a saved PNG. Screen coordinates count from the bottom left, so the expected
 * pixels follow from a window's left and bottom edges.
 */
#include "HostFixture.h"
#include "HostFont.h"
#include "TempDir.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"

#include <GL/gl.h>
#include <lodepng.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class GraphicsTest : public HostFixture
{};

void draw_red_square(XPLMWindowID id, void*)
{
    int l, t, r, b;
    XPLMGetWindowGeometry(id, &l, &t, &r, &b);
    // No texture units keeps the colour plain red, and without depth testing the square shows
    // whatever the depth buffer holds.
    XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex2i(l, b);
    glVertex2i(l + 10, b);
    glVertex2i(l + 10, b + 10);
    glVertex2i(l, b + 10);
    glEnd();
}

TEST_F(GraphicsTest, WithoutAContextCallsAreRecordedOnly)
{
    XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
    int textures[2] = {};
    XPLMGenerateTextureNumbers(textures, 2);
    EXPECT_NE(textures[0], textures[1]);
    XPLMBindTexture2d(textures[1], 0);
    float white[3] = {1, 1, 1};
    // The wrap width is passed by pointer: the record shows its value, 200, and a dash for a null
    // pointer.
    int wrap = 200;
    char text[] = "Hello";
    XPLMDrawString(white, 10, 20, text, &wrap, xplmFont_Basic);
    XPLMDrawString(white, 10, 20, text, nullptr, xplmFont_Basic);
    EXPECT_EQ(host().graphics_calls(),
              (std::vector<std::string>{"XPLMSetGraphicsState 0 1 0 0 1 0 0", "XPLMGenerateTextureNumbers 2",
                                        "XPLMBindTexture2d " + std::to_string(textures[1]) + " 0",
                                        "XPLMDrawString 10 20 200 Hello", "XPLMDrawString 10 20 - Hello"}));
    EXPECT_EQ(XPLMMeasureString(xplmFont_Basic, "Hello", 5), 5 * XPLMMeasureString(xplmFont_Basic, "H", 1));
    EXPECT_EQ(XPLMMeasureString(xplmFont_Basic, "Hello", 3), XPLMMeasureString(xplmFont_Basic, "Hel", 3));
    EXPECT_GT(XPLMMeasureString(xplmFont_Basic, "H", 1), 0.0f);
    // Without a context there is no picture to save, so the call must report failure.
    EXPECT_FALSE(host().save_screen_png("/tmp/never.png"));
}

TEST_F(GraphicsTest, AContextShowsWhatWindowsDrawAndSavesItAsPng)
{
    host().set_screen(320, 240);
    ASSERT_TRUE(host().create_gl_context());
    XPLMCreateWindow_t params{};
    params.structSize = 88;
    params.left = 100, params.top = 150, params.right = 160, params.bottom = 100;
    params.visible = 1;
    params.drawWindowFunc = draw_red_square;
    XPLMWindowID id = XPLMCreateWindowEx(&params);
    host().run_frame();
    // The square covers 100 to 110 both ways: (105, 105) lies in it, while (150, 140) is in the
    // window but outside the square.
    EXPECT_EQ(host().screen_pixel(105, 105), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(host().screen_pixel(150, 140), (std::vector<unsigned char>{0, 0, 0, 255}));
    EXPECT_EQ(host().get_int_array("sim/graphics/view/viewport"), (std::vector<int>{0, 0, 320, 240}));

    ZYRTest::TempDir folder;
    const std::string path = folder.path() + "/window.png";
    ASSERT_TRUE(host().save_window_png(id, path));
    std::vector<unsigned char> image;
    unsigned width = 0, height = 0;
    ASSERT_EQ(lodepng::decode(image, width, height, path), 0u);
    EXPECT_EQ(width, 60u);
    EXPECT_EQ(height, 50u);
    // The decoded image is RGBA, four bytes a pixel. Row 50 - 3 = 47 is the third from the bottom,
    // so the red byte is at (47 * 60 + 3) * 4 = 11292, well inside the 10 pixel square.
    const size_t bottom_left = (static_cast<size_t>(height - 3) * width + 3) * 4; // rows run top down
    EXPECT_EQ(image[bottom_left], 255);
    EXPECT_EQ(image[3 * 4], 0) << "the top left stays black";

    // The change shows only after another frame, which must also clear the red left by the one
    // before.
    XPLMSetWindowIsVisible(id, 0);
    host().run_frame();
    EXPECT_EQ(host().screen_pixel(105, 105)[0], 0) << "hidden windows are not drawn";
}

TEST_F(GraphicsTest, TextIsMeasuredAndWrappedByCharactersNotBytes)
{
    const float glyph = XPLMMeasureString(xplmFont_Basic, "A", 1);
    // The width must be this many glyphs. A byte that is not valid UTF-8 counts as one character:
    // the stray one in "bad" makes 10, the cut-off sequence in "cut" makes 5. The C after the
    // degree sign is a literal of its own, because the hex escape would otherwise take it in as
    // another digit.
    struct Case {
        const char* text;
        int characters;
    };
    // A degree sign takes two bytes, a superscript zero and a curly quote three each.
    for (const Case c :
         {Case{"20 \xC2\xB0"
               "C",
               5},
          Case{"10\xE2\x81\xB0", 3}, Case{"pilot\xE2\x80\x99s", 7}, Case{"bad \xFF byte", 10}, Case{"cut \xC2", 5}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XPLMMeasureString(xplmFont_Basic, c.text, static_cast<int>(std::strlen(c.text))),
                  c.characters * glyph);
    }
    using zyr_standin::HostFont;
    // Decodes before wrapping, so that the width applies to characters; those outside ASCII come
    // back as '#' to keep the expected strings plain.
    auto lines = [](const char* text, int wrap) {
        std::vector<std::string> out;
        for (const auto& line : HostFont::lines(HostFont::decode(text, std::strlen(text)), wrap)) {
            std::string ascii;
            for (char32_t c : line)
                ascii += c < 128 ? static_cast<char>(c) : '#';
            out.push_back(ascii);
        }
        return out;
    };
    // Ten characters a line at 70 pixels: breaks before the word that would pass it.
    EXPECT_EQ(lines("Fuel selector both tanks", 70), (std::vector<std::string>{"Fuel", "selector", "both tanks"}));
    // A wrap of 0 turns wrapping off and keeps both spaces; a newline still breaks the line, as
    // the next check shows.
    EXPECT_EQ(lines("Mixture  rich", 0), (std::vector<std::string>{"Mixture  rich"}));
    EXPECT_EQ(lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
    // A word longer than a line is cut: 16 letters become 10 and 6.
    EXPECT_EQ(lines("Overspeedwarning", 70), (std::vector<std::string>{"Overspeedw", "arning"}));
    EXPECT_EQ(lines("  20\xC2\xB0", 70), (std::vector<std::string>{"  20#"}));
}

void draw_twice_with_depth_test(XPLMWindowID id, void*)
{
    int l, t, r, b;
    XPLMGetWindowGeometry(id, &l, &t, &r, &b);
    auto square = [&](float red, float green) {
        glColor4f(red, green, 0.0f, 1.0f);
        glBegin(GL_QUADS);
        glVertex2i(l, b);
        glVertex2i(l + 10, b);
        glVertex2i(l + 10, b + 10);
        glVertex2i(l, b + 10);
        glEnd();
    };
    // The host's own state comes first: depth testing off, so a square drawn now shows.
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
    // Depth testing and depth writing are both on, so the red square stores the depth that the
    // green one is then compared with.
    XPLMSetGraphicsState(0, 0, 0, 0, 1, 1, 1);
    square(1.0f, 0.0f);
    // At the same depth the strict test hides the second one.
    square(0.0f, 1.0f);
}

TEST_F(GraphicsTest, WindowsStartWithoutDepthTestingAndASecondDrawAtTheSameDepthIsHidden)
{
    host().set_screen(320, 240);
    ASSERT_TRUE(host().create_gl_context());
    XPLMCreateWindow_t params{};
    params.structSize = 88;
    params.visible = 1;
    params.drawWindowFunc = draw_twice_with_depth_test;
    // Two windows are needed: the first callback leaves depth testing on, so the check at the
    // start of the second passes only if the host restores its own state between them.
    params.left = 10, params.top = 60, params.right = 60, params.bottom = 10;
    XPLMCreateWindowEx(&params);
    params.left = 100, params.top = 60, params.right = 160, params.bottom = 10;
    XPLMCreateWindowEx(&params);
    host().run_frame();
    EXPECT_EQ(host().screen_pixel(15, 15), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(host().screen_pixel(105, 15), (std::vector<unsigned char>{255, 0, 0, 255}));
}

} // namespace

TEST_F(GraphicsTest, TheCallRecordIsKeptOnlyWhileATestAsksForIt)
{
    const auto record_after = [](bool asked) {
        host().record_graphics_calls(asked);
        XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
        XPLMBindTexture2d(7, 1);
        return host().graphics_calls();
    };
    // Off first, then on: the second list must hold none of the calls made while recording was
    // off.
    EXPECT_TRUE(record_after(false).empty());
    EXPECT_EQ(record_after(true),
              (std::vector<std::string>{"XPLMSetGraphicsState 0 1 0 0 1 0 0", "XPLMBindTexture2d 7 1"}));
    // The state itself is kept either way.
    host().record_graphics_calls(false);
    XPLMBindTexture2d(9, 2);
    XPLMSetGraphicsState(1, 0, 0, 0, 0, 1, 1);
    // Switching off also drops the two calls recorded earlier, or they would still be listed here.
    EXPECT_TRUE(host().graphics_calls().empty());
    // Clearing the record starts a fresh one.
    host().clear_graphics_calls();
    // Listed although recording was last switched off, so clearing the record also turns it on;
    // the reset below turns it off again.
    XPLMBindTexture2d(3, 0);
    EXPECT_EQ(host().graphics_calls(), (std::vector<std::string>{"XPLMBindTexture2d 3 0"}));
    host().reset();
    XPLMBindTexture2d(3, 0);
    EXPECT_TRUE(host().graphics_calls().empty());
}

TEST_F(GraphicsTest, ASmallSurfaceDrawsTheLowerLeftOfTheScreenOverManyFrames)
{
    host().set_screen(320, 240);
    // At 120 by 110 the surface holds the whole red square, which ends at 110, but only part of
    // the window.
    ASSERT_TRUE(host().create_small_gl_context(120, 110));
    XPLMCreateWindow_t params{};
    params.structSize = 88;
    params.left = 100, params.top = 150, params.right = 160, params.bottom = 100;
    params.visible = 1;
    params.drawWindowFunc = draw_red_square;
    XPLMCreateWindowEx(&params);
    for (int i = 0; i < 50; ++i)
        host().run_frame();
    // The plug-in still sees the whole screen; what lies beyond the surface is cut off.
    EXPECT_EQ(host().get_int_array("sim/graphics/view/viewport"), (std::vector<int>{0, 0, 320, 240}));
    EXPECT_EQ(host().screen_pixel(105, 105), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(host().screen_pixel(115, 108), (std::vector<unsigned char>{0, 0, 0, 255}));
    // Alpha tells the two blacks apart: 255 on the surface, 0 beyond it, as x = 130 is past the
    // width of 120.
    EXPECT_EQ(host().screen_pixel(130, 105), (std::vector<unsigned char>{0, 0, 0, 0}));
    // A new screen size keeps the small surface; the whole screen comes back on request.
    host().set_screen(640, 480);
    host().run_frame();
    EXPECT_EQ(host().screen_pixel(121, 105), (std::vector<unsigned char>{0, 0, 0, 0}));
    ASSERT_TRUE(host().create_gl_context());
    host().run_frame();
    // This point lies beyond both the small surface and the first screen of 320 by 240, so an
    // opaque pixel shows that the new size is in use.
    EXPECT_EQ(host().screen_pixel(300, 300), (std::vector<unsigned char>{0, 0, 0, 255}));
}
