#include <gtest/gtest.h>

#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "StandinGL.h"
#include "host/Color.h"
#include "host/IGraphicsImage.h"
#include "host/xplane/OpenGL.h"

using namespace ZYR;
using ZYRTest::StandinGLTest;

namespace {

const std::vector<int> mBlack = {0, 0, 0};
const std::vector<int> mRed = {255, 0, 0};
const std::vector<int> mGreen = {0, 255, 0};

// Counts the places where piece starts in text. The search moves on by one character, so
// overlapping matches count: "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

struct Spot {
    int x, y;
    std::vector<int> colour;
};

// A drawing on a fresh frame and the spots it must leave.
struct Drawing {
    const char* name;
    std::function<void()> drawing;
    std::vector<Spot> spots;
};

// Holds the library under test and the table runner. gl is built with the fixture, before SetUp
// runs, and goes away after TearDown.
class OpenGLTest : public StandinGLTest
{
protected:
    void expect_spots(const std::vector<Spot>& spots)
    {
        for (const Spot& s : spots)
            EXPECT_EQ(s.colour, rgb(s.x, s.y)) << "at " << s.x << ", " << s.y;
    }
    void expect_drawings(const std::vector<Drawing>& drawings)
    {
        // The trace puts the row's name into a failure message, since the spot's coordinates alone
        // would not tell which drawing went wrong.
        for (const Drawing& d : drawings) {
            SCOPED_TRACE(d.name);
            draw(d.drawing);
            expect_spots(d.spots);
        }
    }
    // Fills the whole screen, whatever the modelview.
    void fill(OpenGL& gl, Color const& colour) { gl.draw_abs_rect(-1000, -1000, 1000, 1000, colour); }

    OpenGL gl{services, services};
};

} // namespace

TEST(OpenGLMaths, MatrixTimesVectorIsColumnMajor)
{
    // A translation by (5, 6, 7) as OpenGL stores it.
    const float translate[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    // A scale matrix reads the same by rows and by columns, so this row checks the factors; the
    // translation rows are the ones that catch a swapped order.
    const float scale[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1};
    struct Case {
        const float* matrix;
        float in[4];
        float out[4];
    };
    // With w 1 the translation applies: 1 + 5, 2 + 6, 3 + 7. With w 0 the vector is a direction
    // and stays as it is. Read by rows, the first case would keep x at 1.
    const Case cases[] = {
        {translate, {1, 2, 3, 1}, {6, 8, 10, 1}},
        {translate, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {scale, {1, 1, 1, 1}, {2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        float out[4];
        OpenGL::multMatrixVec4f(out, c.matrix, c.in);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(c.out[i], out[i]) << i;
    }
}

TEST(OpenGLMaths, WindowCoordinatesOfProjectedPoints)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float half[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int viewport[4] = {0, 0, 1024, 768};
    const int offset_viewport[4] = {100, 50, 200, 100};
    struct Case {
        const float* modelview;
        const int* viewport;
        float point[4];
        int x, y;
    };
    // A coordinate from -1 to 1 maps to origin + (n + 1) / 2 * size. Halved, 1 becomes 0.5, so x
    // is 0.75 * 1024 = 768 and y 0.75 * 768 = 576. The offset viewport adds its origin: y is 50 +
    // 100 = 150.
    const Case cases[] = {
        {identity, viewport, {-1, -1, 0, 1}, 0, 0},
        {identity, viewport, {1, 1, 0, 1}, 1024, 768},
        {identity, viewport, {0, 0, 0, 1}, 512, 384},
        {half, viewport, {1, 1, 0, 1}, 768, 576},
        {identity, offset_viewport, {-1, 1, 0, 1}, 100, 150},
        {identity, viewport, {2, 2, 0, 2}, 1024, 768}, // w divides
    };
    for (const Case& c : cases) {
        int out[2];
        OpenGL::modelview_to_window_coords(out, c.point, c.modelview, identity, c.viewport);
        EXPECT_EQ(c.x, out[0]);
        EXPECT_EQ(c.y, out[1]);
    }
}

TEST_F(OpenGLTest, PrimitivesFillTheirShapes)
{
    // Filled shapes include their left and bottom edges but not the right and top ones: the
    // rectangle up to (50, 30) ends at pixel (49, 29). In the circle row (83, 92) is 17 away both
    // ways, about 24 from the centre, so it stays black although it lies within the square around
    // radius 20.
    expect_drawings({
        {"rectangle from any two corners",
         [&] { gl.draw_abs_rect(50, 30, 10, 10, Color::red); },
         {{10, 10, mRed}, {49, 29, mRed}, {50, 20, mBlack}, {30, 30, mBlack}, {9, 20, mBlack}}},
        {"line",
         [&] { gl.draw_abs_line(10, 100, 100, 100, Color::green, 3); },
         {{50, 100, mGreen}, {50, 99, mGreen}, {50, 104, mBlack}, {105, 100, mBlack}}},
        {"two points are one segment",
         [&] {
             gl.draw_abs_line(Points{{10, 20}, {100, 20}}, Color::green, 3);
         },
         {{50, 20, mGreen}, {50, 25, mBlack}}},
        {"three points are a strip of two segments",
         [&] {
             // The second segment runs up x 100, so the spot at (100, 70) would stay black if the
             // third point were ignored.
             gl.draw_abs_line(Points{{10, 20}, {100, 20}, {100, 120}}, Color::green, 3);
         },
         {{50, 20, mGreen}, {100, 70, mGreen}, {50, 70, mBlack}}},
        {"three points are a triangle",
         [&] {
             // The slanted side is x + y = 120, which leaves (100, 100) outside. The four-point
             // row below fills that same spot.
             gl.draw_abs_poly(Points{{10, 10}, {110, 10}, {10, 110}}, Color::red);
         },
         {{20, 20, mRed}, {100, 100, mBlack}}},
        {"four points are a polygon",
         [&] {
             gl.draw_abs_poly(Points{{10, 10}, {110, 10}, {110, 110}, {10, 110}}, Color::red);
         },
         {{20, 20, mRed}, {100, 100, mRed}, {115, 100, mBlack}}},
        {"point coordinates are truncated",
         [&] {
             // 10.9 becomes 10 and 30.9 becomes 30, so pixels 10 to 29 are filled. Rounding to 11
             // would leave (10, 10) black.
             gl.draw_abs_poly(Points{{10.9f, 10.9f}, {30.9f, 10.9f}, {30.9f, 30.9f}, {10.9f, 30.9f}}, Color::red);
         },
         {{10, 10, mRed}, {29, 29, mRed}, {30, 20, mBlack}, {20, 30, mBlack}}},
        {"negative fractions truncate towards zero",
         [&] {
             // -0.5 becomes 0 and 2.5 becomes 2, so columns 0 and 1 are filled and column 2 is
             // not.
             gl.draw_abs_poly(Points{{-0.5f, 5}, {2.5f, 5}, {2.5f, 8}, {-0.5f, 8}}, Color::red);
         },
         {{0, 6, mRed}, {1, 6, mRed}, {2, 6, mBlack}}},
        {"circle",
         [&] { gl.draw_circle(100, 75, 20, Color::red); },
         {{100, 75, mRed}, {115, 75, mRed}, {100, 60, mRed}, {83, 92, mBlack}, {125, 75, mBlack}}},
        {"zero radius draws no disc",
         [&] { gl.draw_circle(100, 75, 0, Color::red); },
         {{102, 75, mBlack}, {100, 78, mBlack}}},
    });
}

TEST_F(OpenGLTest, CircleShadesFromCentreToEdge)
{
    draw([&] { gl.draw_circle(100, 75, 40, Color::white, Color::black); });
    // The samples lie 0, 20 and 38 pixels from the centre of a circle of radius 40, so white must
    // fade steadily towards black. Equal red and green show that the fade stays grey.
    auto centre = pixel(100, 75);
    auto between = pixel(120, 75);
    auto rim = pixel(138, 75);
    EXPECT_GT(centre[0], 240);
    EXPECT_LT(between[0], centre[0]);
    EXPECT_GT(between[0], rim[0]);
    EXPECT_EQ(centre[0], centre[1]);

    draw([&] { gl.draw_circle(100, 75, 40, Color::orange); });
    auto one_colour = screen();
    draw([&] { gl.draw_circle(100, 75, 40, Color::orange, Color::orange); });
    // The whole screen is compared: the one-colour form must equal a shade between two equal
    // colours, pixel for pixel.
    EXPECT_EQ(one_colour, screen());
}

TEST_F(OpenGLTest, ColoursCarryAlpha)
{
    draw([&] {
        // The test turns blending on itself, as alpha has no visible effect without it. Alpha runs
        // to 255 like the other parts, so 127.5 is one half and white over black gives about 128.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.draw_abs_rect(0, 0, 50, 50, Color(255, 255, 255, 127.5f));
    });
    auto p = pixel(25, 25);
    EXPECT_NEAR(128, p[0], 2);
}

// The projected corners are truncated, so under a real projection an edge may
// land one pixel lower than drawn: the spots keep clear of the edges.
TEST_F(OpenGLTest, ScissorFollowsTheMatricesInForce)
{
    // Each row sets a scissor and then fills far beyond it, so the coloured area is the scissor
    // box itself.
    expect_drawings({
        {"window coordinates",
         [&] {
             gl.begin_scissor(20, 60, 80, 30);
             fill(gl, Color::red);
             gl.end_scissor();
         },
         {{21, 31, mRed}, {77, 57, mRed}, {17, 45, mBlack}, {81, 45, mBlack}, {50, 61, mBlack}, {50, 27, mBlack}}},
        {"translated modelview",
         [&] {
             // The box from (0, 0) to (40, 40) moves to (100, 50) to (140, 90). The spot at (20,
             // 20) would be red if the modelview were ignored.
             glTranslatef(100, 50, 0);
             gl.begin_scissor(0, 40, 40, 0);
             fill(gl, Color::red);
             gl.end_scissor();
         },
         {{101, 51, mRed}, {137, 87, mRed}, {97, 70, mBlack}, {141, 70, mBlack}, {20, 20, mBlack}}},
        {"scaled modelview",
         [&] {
             // Both position and size are doubled: 10 to 20 becomes 20 to 40 on the screen.
             glScalef(2, 2, 1);
             gl.begin_scissor(10, 20, 20, 10);
             fill(gl, Color::red);
             gl.end_scissor();
         },
         {{21, 21, mRed}, {37, 37, mRed}, {17, 30, mBlack}, {41, 30, mBlack}}},
        {"a second scissor replaces the first",
         [&] {
             // The two boxes do not overlap. If they were intersected, nothing would be drawn and
             // (120, 120) would stay black.
             gl.begin_scissor(0, 40, 40, 0);
             gl.begin_scissor(100, 140, 140, 100);
             fill(gl, Color::red);
             gl.end_scissor();
         },
         {{120, 120, mRed}, {20, 20, mBlack}}},
        {"one end lifts both",
         [&] {
             // Scissors do not nest: if end_scissor brought back the first box, (120, 120) and
             // (190, 5) would stay black.
             gl.begin_scissor(0, 40, 40, 0);
             gl.begin_scissor(100, 140, 140, 100);
             gl.end_scissor();
             fill(gl, Color::green);
         },
         {{20, 20, mGreen}, {120, 120, mGreen}, {190, 5, mGreen}}},
    });
}

TEST_F(OpenGLTest, DestroyingTheLibraryEmptiesTheImageCache)
{
    ZYRTest::LogCapture log;
    const std::string missing = dir.path() + "/missing.png";
    // Declared outside the block because the private image has to outlive the library that made
    // it.
    IGraphicsImage* own = nullptr;
    {
        // A second library beside the fixture's gl. Its end empties the cache although gl is still
        // alive.
        OpenGL library(services, services);
        IGraphicsImage* shared = library.cache_image(missing.c_str());
        EXPECT_EQ(shared, library.cache_image(missing.c_str()));
        own = library.new_image(missing.c_str());
        EXPECT_NE(shared, own);
    }
    const std::string line = "Error while loading " + missing;
    // Two cache requests and one private image have left a single line: the failure is cached, and
    // new_image logs nothing itself.
    EXPECT_EQ(1u, count(log.lines(), line));
    // A fresh cache asks for the file again.
    OpenGL again(services, services);
    again.cache_image(missing.c_str());
    EXPECT_EQ(2u, count(log.lines(), line));
    // The private image is still the caller's.
    EXPECT_FALSE(own->loaded());
    // new_image hands over ownership, so the test deletes the image; the pointers from cache_image
    // must not be deleted.
    delete own;
}

#include "ReferenceImage.h"

TEST_F(OpenGLTest, PrimitivesReference)
{
    draw([&] {
        gl.draw_abs_rect(10, 10, 90, 60, Color::windowBackground);
        gl.draw_abs_poly(Points{{100, 10}, {190, 10}, {145, 60}}, Color::darkorange);
        gl.draw_abs_line(Points{{10, 70}, {60, 120}, {110, 70}, {160, 120}}, Color::yellow, 2);
        gl.draw_circle(40, 110, 25, Color::white, Color::darkgreen);
        gl.draw_circle(170, 100, 15, Color::cherryred);
        // Limits the rectangle below to x 120 to 150 and y 125 to 145. Without it the rectangle
        // would cover part of the circle at (170, 100) and the end of the line.
        gl.begin_scissor(120, 145, 150, 125);
        gl.draw_abs_rect(100, 100, 200, 150, Color::avgas);
        gl.end_scissor();
    });
    const std::string shot = dir.path() + "/primitives.png";
    // Asserted rather than expected, since without a saved picture there is nothing to compare.
    ASSERT_TRUE(host().save_screen_png(shot));
    ZYRTest::expect_like_reference(shot, "primitives");
}
