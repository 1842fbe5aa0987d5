/*
 * Checks what Color stores and what it hands out: components, ratios for OpenGL, equality and CSS
 * text. Components count as plain floats on a scale of 0 to 255 and are expected back unclamped,
 * so 300 or -5 shows up again in the ratios and the text. The last test turns to the size of the
 * text buffer, where huge and non-finite values could overrun it. The tests share nothing but the
 * named palette constants and need no order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/Color.h"

using ZYR::Color;

TEST(Color, ThreeValueFormsAreOpaqueAndKeepGreenApartFromBlue)
{
    Color c(10, 20, 30);
    EXPECT_EQ(10, c.get_red());
    EXPECT_EQ(20, c.get_green());
    EXPECT_EQ(30, c.get_blue());
    EXPECT_EQ(255, c.get_alpha());

    // Alpha is lowered first, so that the three-value set_color has to put 255 back and cannot
    // pass by leaving it alone.
    c.set_alpha(100);
    c.set_color(1, 2, 3);
    EXPECT_EQ(255, c.get_alpha());
    c.set_color(1, 2, 3, 40);
    EXPECT_EQ(40, c.get_alpha());
    c.set_color(Color(7, 8, 9, 11));
    EXPECT_EQ(8, c.get_green());
    EXPECT_EQ(9, c.get_blue());
    EXPECT_EQ(11, c.get_alpha());

    c.set_green(50);
    c.set_blue(60);
    EXPECT_EQ(50, c.get_green());
    EXPECT_EQ(60, c.get_blue());
}

TEST(Color, PaletteValues)
{
    struct Case {
        // A reference, so that each row reads the shared constant itself and not a copy.
        const Color& colour;
        float r, g, b;
    };
    const Case cases[] = {
        {Color::red, 255, 0, 0},
        {Color::yellow, 255, 255, 0},
        {Color::green, 0, 255, 0},
        {Color::white, 255, 255, 255},
        {Color::lightGray, 230, 230, 230},
        {Color::gray, 180, 180, 180},
        {Color::paperwhite, 255, 254, 250},
        {Color::black, 0, 0, 0},
        {Color::darkorange, 230, 114, 37},
        {Color::orange, 255, 102, 0},
        {Color::cherryred, 255, 0, 0},
        {Color::darkgreen, 44, 124, 12},
        {Color::darkred, 204, 0, 0},
        {Color::avgas, 167, 205, 251},
        {Color::jeta1, 255, 241, 153},
        {Color::windowHandle, 29, 34, 42},
        {Color::windowCloseButton, 225, 100, 92},
        {Color::windowBackground, 43, 53, 66},
        {Color::panelBackground, 35, 43, 54},
        {Color::buttonBackgroundGray, 75, 80, 89},
        {Color::buttonBackgroundBlue, 69, 119, 178},
    };
    for (const Case& c : cases) {
        // Names the failing row by its text; red and cherryred share theirs, both being 255, 0, 0.
        SCOPED_TRACE(c.colour.to_css());
        EXPECT_EQ(c.r, c.colour.get_red());
        EXPECT_EQ(c.g, c.colour.get_green());
        EXPECT_EQ(c.b, c.colour.get_blue());
        EXPECT_EQ(255, c.colour.get_alpha());
    }
}

TEST(Color, RatiosAreUnclamped)
{
    EXPECT_EQ(1.0f, Color::white.get_red_ratio());
    EXPECT_EQ(0.0f, Color(1, 2, 3, 0).get_alpha_ratio());
    Color odd(300, -5, 0, 510);
    EXPECT_FLOAT_EQ(300 / 255.0f, odd.get_red_ratio());
    EXPECT_FLOAT_EQ(-5 / 255.0f, odd.get_green_ratio());
    EXPECT_FLOAT_EQ(2.0f, odd.get_alpha_ratio());

    // Filled with -1, which is none of the expected ratios, so an element left unwritten fails.
    float rgb[3] = {-1, -1, -1};
    Color::windowBackground.to_opengl_rgb_array(rgb);
    EXPECT_FLOAT_EQ(43 / 255.0f, rgb[0]);
    EXPECT_FLOAT_EQ(53 / 255.0f, rgb[1]);
    EXPECT_FLOAT_EQ(66 / 255.0f, rgb[2]);

    float rgba[4];
    Color(0, 51, 102, 153).to_opengl_rgba_array(rgba);
    EXPECT_FLOAT_EQ(0.0f, rgba[0]);
    EXPECT_FLOAT_EQ(0.2f, rgba[1]);
    EXPECT_FLOAT_EQ(0.4f, rgba[2]);
    EXPECT_FLOAT_EQ(0.6f, rgba[3]);
}

TEST(Color, EqualsNeedsAllFourComponents)
{
    EXPECT_TRUE(Color::red.equals(Color::cherryred));
    EXPECT_FALSE(Color(255, 0, 0).equals(Color(255, 0, 0, 254)));
    EXPECT_FALSE(Color(1, 2, 3).equals(Color(1, 3, 2)));
    EXPECT_FALSE(Color(1, 2, 3).equals(Color(2, 2, 3)));
    EXPECT_TRUE(Color(1, 2, 3, 4).equals(Color(1, 2, 3, 4)));
}

TEST(Color, CssText)
{
    char out[Color::CSS_BUFFER_SIZE];
    // The result counts the characters without the ending zero: 4 for "rgb(", 9 digits, 4 for the
    // two separators and 1 for the bracket make 18.
    EXPECT_EQ(18, Color::avgas.to_css(out));
    EXPECT_STREQ("rgb(167, 205, 251)", out);
    Color::avgas.to_css(out);
    // Alpha has no place in the text: 128 gives the same as the opaque avgas.
    EXPECT_EQ(Color(167, 205, 251, 128).to_css(), std::string(out));
    EXPECT_EQ("rgb(0, 0, 0)", Color::black.to_css());
    EXPECT_EQ("rgb(300, -5, 0)", Color(300, -5, 0.4f).to_css());
}

TEST(Color, CssTextOfExtremeComponentsStaysInsideTheBuffer)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[][3] = {{FLT_MAX, FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX, -FLT_MAX}, {inf, -inf, NAN}};
    for (const auto& c : cases) {
        // Eight bytes more than to_css may use; they must still hold '#' after the call.
        char out[Color::CSS_BUFFER_SIZE + 8];
        std::memset(out, '#', sizeof out);
        int n = Color(c[0], c[1], c[2]).to_css(out);
        ASSERT_GT(n, 0);
        EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(n));
        EXPECT_LT(static_cast<std::size_t>(n), Color::CSS_BUFFER_SIZE);
        // A closing bracket at the end means that the text is whole, not cut off to make it fit.
        EXPECT_EQ(')', out[n - 1]) << out;
        for (std::size_t i = Color::CSS_BUFFER_SIZE; i < sizeof out; ++i)
            EXPECT_EQ('#', out[i]);
    }
}
