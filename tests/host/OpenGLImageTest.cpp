#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "FileTestSupport.h"
#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "StandinGL.h"
#include "host/xplane/OpenGLImage.h"

using namespace ZYR;
using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;

namespace {

const std::vector<int> mRed = {255, 0, 0};
const std::vector<int> mGreen = {0, 255, 0};
const std::vector<int> mBlue = {0, 0, 255};
const std::vector<int> mWhite = {255, 255, 255};
const std::vector<int> mBlack = {0, 0, 0};

// A 20 x 10 picture: red, green on top; blue, white below.
std::vector<unsigned char> quadrants()
{
    std::vector<unsigned char> rgba;
    for (unsigned y = 0; y < 10; ++y) {
        for (unsigned x = 0; x < 20; ++x) {
            const bool right = x >= 10;
            const bool bottom = y >= 5;
            const std::vector<int>& c = bottom ? (right ? mWhite : mBlue) : (right ? mGreen : mRed);
            // Rows are appended top first, four bytes a pixel and fully opaque, which gives the 20
            // * 10 * 4 = 800 bytes that lodepng::encode reads as RGBA.
            rgba.insert(rgba.end(),
                        {static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]),
                         static_cast<unsigned char>(c[2]), 255});
        }
    }
    return rgba;
}

// Gives the tests the encoded picture and a mock graphics adapter that still changes the state for
// real, so one test can count the calls and look at the pixels too.
class OpenGLImageTest : public ZYRTest::StandinGLTest
{
protected:
    void SetUp() override
    {
        StandinGLTest::SetUp();
        png = dir.path() + "/quadrants.png";
        ASSERT_EQ(0u, lodepng::encode(png, quadrants(), 20, 10));
        ON_CALL(extra, set_graphics_state(_, _, _, _, _, _, _)).WillByDefault(Invoke(XPLMSetGraphicsState));
    }
    void TearDown() override
    {
        // The cache outlives a single image() or test body, and its images were handed the address
        // of extra, which dies with the fixture. It is emptied while the base fixture is still set
        // up.
        OpenGLImage::clear_cache();
        StandinGLTest::TearDown();
    }
    // Returns an image that is not loaded yet, so a test can still set percentages or expect a
    // failing load. Sharpening is set here because it takes effect at load; it keeps neighbouring
    // colours unmixed, which the exact comparisons rely on.
    std::unique_ptr<OpenGLImage> image(const std::string& path, bool sharp = true)
    {
        auto result = std::make_unique<OpenGLImage>(path.c_str(), &extra, services);
        result->sharpen(sharp);
        return result;
    }

    ZYRTest::LogCapture log;
    NiceMock<ZYRTest::MockGraphicsAdapter> extra;
    std::string png;
};

} // namespace

TEST_F(OpenGLImageTest, DrawnUprightAtItsPlaceAndSize)
{
    auto picture = image(png);
    picture->load();
    ASSERT_TRUE(picture->loaded());
    EXPECT_EQ(20u, picture->width());
    EXPECT_EQ(10u, picture->height());
    EXPECT_STREQ(lodepng_error_text(0), picture->error());
    // Must be in place before the drawing. The arguments ask for one texture unit and alpha
    // blending, with fog, lighting, alpha test and depth off, and the call may come exactly once.
    EXPECT_CALL(extra, set_graphics_state(0, 1, 0, 0, 1, 0, 0));
    draw([&] {
        glColor4f(1, 1, 1, 1);
        picture->draw(40, 100, 120, 60);
    });
    // The destination spans x 40 to 120 and y 60 to 100, so the four colours meet at (80, 80). Red
    // at (45, 95) proves the first picture row is on top; an upside-down picture would show blue
    // there.
    EXPECT_EQ(mRed, rgb(45, 95));
    EXPECT_EQ(mGreen, rgb(115, 95));
    EXPECT_EQ(mBlue, rgb(45, 65));
    EXPECT_EQ(mWhite, rgb(115, 65));
    EXPECT_EQ(mBlack, rgb(35, 80));
    EXPECT_EQ(mBlack, rgb(125, 80));
    EXPECT_EQ(mBlack, rgb(80, 105));
}

TEST_F(OpenGLImageTest, FourValueDrawIsNotTintedByAnEarlierColour)
{
    auto picture = image(png);
    picture->load();
    // Draws the same picture after a given current colour and returns the white, green and red
    // spots. A red tint would spoil the first two and a black one all three.
    auto drawn_after = [&](float r, float g, float b) {
        draw([&] {
            glColor4f(r, g, b, 1);
            picture->draw(40, 100, 120, 60);
        });
        return std::vector<std::vector<int>>{rgb(115, 65), rgb(115, 95), rgb(45, 95)};
    };
    EXPECT_EQ(drawn_after(1, 1, 1), drawn_after(1, 0, 0));
    EXPECT_EQ(drawn_after(1, 1, 1), drawn_after(0, 0, 0));
}

TEST_F(OpenGLImageTest, PercentagesShowTheTopLeftPart)
{
    auto picture = image(png);
    // Set before the load here and after it for the height below: both ways must work without
    // loading again.
    picture->set_width_perc(0.5f);
    picture->load();
    EXPECT_EQ(10u, picture->width());
    EXPECT_EQ(10u, picture->height());
    EXPECT_FLOAT_EQ(0.5f, picture->get_width_perc());
    draw([&] {
        glColor4f(1, 1, 1, 1);
        picture->draw(40, 100, 120, 60);
    });
    // The left half, red over blue, is stretched across the full destination, so the right-hand
    // spots that would be green and white turn red and blue.
    EXPECT_EQ(mRed, rgb(115, 95));
    EXPECT_EQ(mBlue, rgb(115, 65));

    picture->set_height_perc(0.5f);
    EXPECT_EQ(5u, picture->height());
    draw([&] {
        glColor4f(1, 1, 1, 1);
        picture->draw(40, 100, 120, 60);
    });
    // Half of both sides leaves 10 x 5 pixels, the red quarter alone, so the lower right spot
    // changes from blue to red.
    EXPECT_EQ(mRed, rgb(115, 65));
}

TEST_F(OpenGLImageTest, SourceRectangleInPicturePixelsWithAlpha)
{
    auto picture = image(png);
    picture->load();
    struct Case {
        unsigned sx1, sy1, sx2, sy2;
        float alpha;
        std::vector<int> colour;
    };
    // Source corners count from the picture's top left with y downwards: (10, 5) to (20, 10) is
    // the white quarter. At alpha 0.5 red over the black screen gives 255 * 0.5, about 128, hence
    // the tolerance of 2 below.
    const Case cases[] = {
        {0, 0, 10, 5, 1.0f, mRed},
        {10, 5, 20, 10, 1.0f, mWhite},
        {10, 0, 20, 5, 1.0f, mGreen},
        {0, 0, 10, 5, 0.5f, {128, 0, 0}},
    };
    for (const Case& c : cases) {
        draw([&] {
            glColor4f(0, 0, 1, 1); // the nine-value draw sets its own colour
            picture->draw(c.sx1, c.sy1, c.sx2, c.sy2, 40, 100, 120, 60, c.alpha);
        });
        // Two opposite corners and the middle must agree, which shows that the chosen quarter
        // fills the whole destination and no neighbour leaks in.
        for (const auto& at : {std::make_pair(45, 95), std::make_pair(115, 65), std::make_pair(80, 80)}) {
            auto p = rgb(at.first, at.second);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(c.colour[i], p[i], 2) << at.first << ", " << at.second;
        }
    }
    // The eight-value form is fully opaque.
    draw([&] { picture->draw(10, 0, 20, 5, 40, 100, 120, 60); });
    EXPECT_EQ(mGreen, rgb(80, 80));
}

TEST_F(OpenGLImageTest, PiecesShareOneStateChangeAndOneBind)
{
    auto picture = image(png);
    picture->load();
    // The first four values are the source in picture pixels, the last four the destination. Gaps
    // of 20 pixels between the destinations show whether the pieces stay separate.
    const IGraphicsImage::Piece pieces[] = {
        {0, 0, 10, 5, 20, 100, 60, 60},    // red
        {10, 5, 20, 10, 80, 100, 120, 60}, // white
        {10, 0, 20, 5, 140, 100, 180, 60}, // green
    };
    EXPECT_CALL(extra, set_graphics_state(0, 1, 0, 0, 1, 0, 0)).Times(1);
    draw([&] {
        // Cleared inside the drawing, so that calls made while the frame was being prepared do not
        // count as binds.
        host().clear_graphics_calls();
        picture->draw_pieces(pieces, 3, 0.5f);
    });
    int binds = 0;
    for (const std::string& call : host().graphics_calls())
        binds += call.rfind("XPLMBindTexture2d", 0) == 0 ? 1 : 0;
    EXPECT_EQ(1, binds);
    const std::vector<std::vector<int>> expected = {{128, 0, 0}, {128, 128, 128}, {0, 128, 0}};
    const int centres[] = {40, 100, 160};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(expected[i][c], rgb(centres[i], 80)[c], 2) << "piece " << i;
    EXPECT_EQ(mBlack, rgb(70, 80));

    ::testing::Mock::VerifyAndClearExpectations(&extra);
    // The earlier expectation is verified and removed first, so this one stands alone: an empty
    // list must not even change the state.
    EXPECT_CALL(extra, set_graphics_state(_, _, _, _, _, _, _)).Times(0);
    draw([&] { picture->draw_pieces(pieces, 0, 1.0f); });
}

TEST_F(OpenGLImageTest, FilteringChangesOnlyAtTheNextLoad)
{
    auto picture = image(png, false);
    picture->load();
    auto at_the_border = [&] {
        draw([&] {
            glColor4f(1, 1, 1, 1);
            // Twenty picture pixels over 200 screen pixels make each one 10 wide, enough for
            // smoothing to show at the border.
            picture->draw(0, 100, 200, 0);
        });
        // The picture's red-green border lies at x 100.
        return rgb(100, 75);
    };
    const auto smooth = at_the_border();
    EXPECT_TRUE(smooth != mRed && smooth != mGreen) << smooth[0] << " " << smooth[1];
    picture->sharpen(true);
    // The new setting alone must leave the pixel as it was; the load that follows applies it.
    EXPECT_EQ(smooth, at_the_border());
    picture->load();
    const auto sharp = at_the_border();
    // Either colour passes, since x 100 lies right on the border and unsmoothed sampling may pick
    // either side.
    EXPECT_TRUE(sharp == mRed || sharp == mGreen) << sharp[0] << " " << sharp[1];
}

TEST_F(OpenGLImageTest, BrokenFilesDrawNothingAndSayWhy)
{
    std::string valid;
    {
        std::ifstream in(png, std::ios::binary);
        valid.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        std::string content; // empty: no file
    };
    // The damaged files are cut from a valid one. Thirty bytes end inside the header chunk's
    // checksum: 8 of signature, 8 of length and type and 13 of data make 29.
    const Case cases[] = {
        {"missing", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"header only", valid.substr(0, 30)},
        {"not a png", "this is a text file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + "/" + c.name + ".png";
        if (!c.content.empty())
            std::ofstream(path, std::ios::binary) << c.content;
        // Log and calls are cleared for each case, so the checks below see nothing from the case
        // before.
        log.clear();
        host().clear_graphics_calls();
        auto picture = image(path);
        picture->load();
        EXPECT_FALSE(picture->loaded());
        EXPECT_EQ(0u, picture->width());
        EXPECT_EQ(0u, picture->height());
        // The caller of a private image logs it, by what error names: the file and the reason.
        const std::string error = picture->error();
        EXPECT_EQ(0u, error.find(path + ": ")) << error;
        EXPECT_GT(error.size(), path.size() + 2) << error;
        EXPECT_EQ("", log.lines());
        EXPECT_CALL(extra, set_graphics_state(_, _, _, _, _, _, _)).Times(0);
        draw([&] {
            // With white as the current colour, anything drawn by either form of draw would show
            // on the black screen.
            glColor4f(1, 1, 1, 1);
            picture->draw(0, 150, 200, 0);
            picture->draw(0, 0, 10, 10, 0, 150, 200, 0, 1.0f);
        });
        EXPECT_EQ(mBlack, rgb(100, 75));
        // A failed load must not have asked for a texture either, at load or at draw.
        for (const std::string& call : host().graphics_calls())
            EXPECT_EQ(std::string::npos, call.find("XPLMGenerateTextureNumbers")) << call;
        ::testing::Mock::VerifyAndClearExpectations(&extra);
    }
}

// The decoder's own open would wait for a FIFO's other end.
TEST_F(OpenGLImageTest, AFifoInAPicturesPlaceIsNotWaitedFor)
{
    const std::string fifo = dir.path() + "/chart.png";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    auto picture = image(fifo);
    // Opening a FIFO for reading blocks until a writer comes, and none does here. The load
    // therefore runs under returns_in_time, where a wait becomes a failed expectation.
    EXPECT_TRUE(ZYRTest::returns_in_time([&] { picture->load(); }, fifo));
    EXPECT_FALSE(picture->loaded());
    EXPECT_EQ(fifo + ": not a regular file", std::string(picture->error()));
}

TEST_F(OpenGLImageTest, WithoutHostServicesAnImageDrawsNothing)
{
    OpenGLImage picture(png.c_str(), nullptr, services);
    picture.sharpen(true);
    picture.load();
    // Loading works without an adapter; it is the two draws below that must do nothing.
    EXPECT_TRUE(picture.loaded());
    draw([&] {
        glColor4f(1, 1, 1, 1);
        picture.draw(40, 100, 120, 60);
        picture.draw(0, 0, 10, 5, 40, 100, 120, 60);
    });
    EXPECT_EQ(mBlack, rgb(45, 95));
}

TEST_F(OpenGLImageTest, CacheSharesImagesByExactPathAndLogsFailuresOnce)
{
    IGraphicsImage* first = OpenGLImage::load_from_cache(png.c_str(), &extra, services);
    EXPECT_TRUE(first->loaded());
    // The path alone is the key: a different adapter, here null, still finds the first image.
    EXPECT_EQ(first, OpenGLImage::load_from_cache(png.c_str(), nullptr, services));

    std::string upper = png;
    // Turns the ending into PNG, a second key. No such file exists where the file system tells
    // case apart, so this doubles as the failing entry.
    upper.replace(upper.size() - 3, 3, "PNG");
    IGraphicsImage* other = OpenGLImage::load_from_cache(upper.c_str(), &extra, services);
    EXPECT_NE(first, other);
    EXPECT_FALSE(other->loaded());
    // The failed image stays cached, so asking again neither retries nor logs. The search from
    // position 1 below would find a second line.
    EXPECT_EQ(other, OpenGLImage::load_from_cache(upper.c_str(), &extra, services));
    const std::string line = "Error while loading " + upper;
    EXPECT_EQ(0u, log.lines().find(line));
    EXPECT_EQ(std::string::npos, log.lines().find(line, 1));
}
