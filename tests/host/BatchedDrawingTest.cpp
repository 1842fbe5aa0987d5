// Drawing inside the host's callbacks: a state or texture that repeats the one set before is
// not set again and glyphs wait to go to OpenGL together, yet the picture is the one drawn
// call by call outside them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StandinGL.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/xplane/GLFunctions.h"

using namespace ZYR;

namespace {

// Fixture with two fonts on the adapter of the base class. The tests draw the same thing in two
// ways, then compare the pixels and, in the first test, the calls the host recorded.
class BatchedDrawingTest : public ZYRTest::StandinGraphicsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since both fonts are built on the adapter that the base
        // class holds.
        StandinGraphicsTest::SetUp();
        digits = std::make_unique<BitmapFont>(*adapter, ZYR_SOURCE_DIR "/data/images/font/digital_numbers_black");
        digits->set_monospaced(9);
        digits->set_default_scale(0.4f);
        legend = std::make_unique<BitmapFont>(*adapter, ZYR_SOURCE_DIR "/data/images/font/arial_red");
        legend->set_default_scale(0.5f);
        // Which texture is which font's, as the host is told.
        for (auto font : {std::make_pair(digits.get(), "digits"), std::make_pair(legend.get(), "legend")}) {
            // Cleared for each font, so that a bind found below belongs to the font just drawn.
            host().clear_graphics_calls();
            draw([&] { font.first->write("1", 0, 0); });
            for (const std::string& call : host().graphics_calls())
                if (call.rfind("XPLMBindTexture2d ", 0) == 0)
                    textures[call] = std::string("bind ") + font.second;
        }
        // A texture shared by both fonts would leave one entry, and the names could not tell the
        // fonts apart. A fatal failure here keeps the test body from running.
        ASSERT_EQ(2u, textures.size());
    }

    // The state changes and binds the host saw, the fonts' textures by name.
    std::vector<std::string> host_state_calls() const
    {
        // The order is kept because the whole list is compared. A state is cut down to its
        // arguments, such as "0 1 0 0 1 0 0", and calls of other kinds are left out.
        std::vector<std::string> found;
        for (const std::string& call : host().graphics_calls()) {
            if (call.rfind("XPLMSetGraphicsState ", 0) == 0)
                found.push_back(call.substr(std::string("XPLMSetGraphicsState ").size()));
            else if (call.rfind("XPLMBindTexture2d ", 0) == 0)
                found.push_back(textures.count(call) != 0 ? textures.at(call) : call);
            else if (call.rfind("XPLMDrawString ", 0) == 0)
                found.push_back("host text");
        }
        return found;
    }

    // The drawing run through the adapter's callbacks in one host frame: its screen.
    std::vector<unsigned char> drawn_in_callback(const std::function<void()>& drawing)
    {
        const unsigned handle = adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, drawing);
        // Cleared just before the frame, so that host_state_calls, when asked afterwards, sees the
        // calls of this frame alone.
        host().clear_graphics_calls();
        host().run_frame();
        // Without this the drawing would run again in the next frame, on top of the next one
        // registered.
        adapter->unregister_draw_callback(handle);
        return screen();
    }

    std::unique_ptr<BitmapFont> digits;
    std::unique_ptr<BitmapFont> legend;
    // The key is the whole bind call as the host recorded it, the value "bind digits" or "bind
    // legend".
    std::map<std::string, std::string> textures;
};

const Color mPanel(90, 90, 90);
const Color mLamp(250, 200, 40);

// Each case is drawn directly once, then in two callback frames. Both frames must give the direct
// picture and exactly the listed calls, so a missing change and a needless one both fail.
TEST_F(BatchedDrawingTest, TheSamePictureWithOnlyTheChangesOfState)
{
    // The drawings capture nothing and get the adapter and the fonts through this, so the table of
    // cases can stand apart from the fixture.
    struct Tools {
        IGraphicsAdapter& g;
        const BitmapFont& digits;
        const BitmapFont& legend;
    };
    struct Case {
        const char* name;
        std::function<void(const Tools&)> drawing;
        std::vector<std::string> calls; // in the callback
    };
    // The arguments of a state call in order. The two differ in the second, the number of texture
    // units: none for plain shapes, one for glyphs.
    const std::string shapes = "0 0 0 0 1 0 0";
    const std::string text = "0 1 0 0 1 0 0";
    const Case cases[] = {
        {"three texts of one font",
         [](const Tools& t) {
             // Scale, spacing and alpha change between these texts but the font does not, so one
             // text state and one bind serve all three.
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_rect(0, 150, 200, 0, mPanel);
             t.digits.write("118.00", 10, 140);
             t.digits.write("121.90", 10, 110, 0.5f);
             t.digits.write("8 8 8", 10, 80, 0.8f, 2, 1.0f);
         },
         {shapes, text, "bind digits"}},
        {"two fonts in turn",
         [](const Tools& t) {
             // Both fonts draw under the same text state, so only the texture changes: each switch
             // costs a bind and the state is set once.
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_rect(0, 150, 200, 0, mPanel);
             t.digits.write("123", 10, 140);
             t.legend.write("COM STBY", 60, 140);
             t.digits.write("456", 10, 100);
         },
         {shapes, text, "bind digits", "bind legend", "bind digits"}},
        {"shapes between texts, one of them still under the texture",
         [](const Tools& t) {
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_rect(0, 150, 200, 0, mPanel);
             t.legend.write("NAV", 10, 140);
             // Drawn with no state set before it, thus while the text state still holds; it adds
             // no call to the list. The shapes state set next does, and the last text then needs
             // its state again but no bind, as the legend's texture is still the one bound.
             t.g.draw_abs_rect(80, 140, 120, 100, mLamp);
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_line(10, 90, 190, 60, mLamp, 3);
             t.g.draw_circle(150, 40, 12, mLamp);
             t.legend.write("ADF", 10, 60);
         },
         {shapes, text, "bind legend", shapes, text}},
        {"host text between texts",
         [](const Tools& t) {
             t.legend.write("HDG", 10, 140);
             // The host's own text ends what is known of the state: the legend was the last
             // texture bound, yet the text after it sets both state and texture anew.
             t.g.draw_string("host", mLamp, 60, 120, 0);
             t.legend.write("ALT", 10, 100);
         },
         {text, "bind legend", "host text", text, "bind legend"}},
        {"texts under a scissor and outside it",
         [](const Tools& t) {
             t.legend.write("CLIPPED", 10, 140);
             // The scissor shows up in no listed call, but glyphs waiting from before it must not
             // be clipped by it, nor those inside it escape; the comparison of pixels tells.
             t.g.begin_scissor(10, 140, 40, 120);
             t.legend.write("CLIPPED", 10, 140);
             t.g.end_scissor();
             t.legend.write("FREE", 10, 100);
         },
         {text, "bind legend"}},
        {"every kind of shape, in two widths and with alpha",
         [](const Tools& t) {
             // One state call covers all the shapes below, so changes of width, colour and alpha
             // must come out right without another.
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_rect(0, 150, 200, 0, mPanel);
             t.g.draw_abs_rect(10, 140, 60, 100, Color(20, 200, 90, 128));
             t.g.draw_abs_line(5, 5, 195, 145, mLamp, 1);
             t.g.draw_abs_line(5, 145, 195, 5, mLamp, 4);
             t.g.draw_abs_line(Points{{20.9f, 20.0f}, {60.0f, 80.0f}, {100.0f, 20.0f}}, Color::white, 2);
             t.g.draw_abs_poly(Points{{120.0f, 20.0f}, {150.0f, 70.0f}, {180.0f, 20.0f}}, mLamp);
             t.g.draw_abs_poly(Points{{120.0f, 90.0f}, {150.0f, 140.0f}, {185.0f, 120.0f}, {170.0f, 90.0f}},
                               Color(200, 40, 40, 180));
             t.g.draw_circle(40, 60, 15, mLamp, Color(20, 20, 20));
             t.g.draw_abs_rect(70, 60, 90, 40, Color(0, 0, 0));
         },
         {shapes}},
        {"more glyphs and points than one call takes",
         [](const Tools& t) {
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_rect(0, 150, 200, 0, mPanel);
             const std::string row(60, '8');
             // The step has to divide the start: y is unsigned and would wrap past 0 otherwise.
             // From 150 down to 6 this gives 25 rows of 60, thus 1500 glyphs.
             for (unsigned y = 150; y > 0; y -= 6)
                 t.digits.write(row.c_str(), 0, y, 0.1f, 0, 1.0f);
             Points wave;
             // 5000 points in one line, x running from 0 to 199.96 and y staying between 15 and
             // 135.
             for (int i = 0; i < 5000; ++i)
                 wave.push_back({static_cast<float>(i) * 0.04f, 75.0f + 60.0f * std::sin(static_cast<float>(i) * 0.01f)});
             t.g.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
             t.g.draw_abs_line(wave, mLamp, 1);
         },
         {shapes, text, "bind digits", shapes}},
    };
    // Each direct picture must differ from this one, or two equally empty pictures would pass as
    // the same.
    const std::vector<unsigned char> blank = screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw([&] { c.drawing({*adapter, *digits, *legend}); });
        const std::vector<unsigned char> direct = screen();
        EXPECT_NE(blank, direct);
        // Twice: each callback starts knowing nothing of the state the host left.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(direct, drawn_in_callback([&] { c.drawing({*adapter, *digits, *legend}); })) << "frame " << frame;
            // Read after the drawing above, which clears the record and then runs the frame.
            EXPECT_EQ(c.calls, host_state_calls()) << "frame " << frame;
        }
    }
}

// A host's GL without buffers or a second texture unit lacks the newer functions the drawing
// takes by address: the picture is the same without them. The stand-in's GL has both.
TEST_F(BatchedDrawingTest, DrawsTheSamePictureWhereTheHostsGLLacksTheNewerFunctions)
{
    // The comparison means something only if the first picture is drawn with these functions
    // present, hence the fatal checks.
    ASSERT_NE(GLFunctions::get().bind_buffer, nullptr);
    ASSERT_NE(GLFunctions::get().client_active_texture, nullptr);
    // Used unchanged for both pictures; it mixes shapes with texts of both fonts.
    const auto drawing = [this] {
        adapter->set_graphics_state(0, 0, 0, 0, 1, 0, 0);
        adapter->draw_abs_rect(0, 150, 200, 0, mPanel);
        adapter->draw_abs_line(5, 5, 195, 145, mLamp, 2);
        adapter->draw_circle(40, 60, 15, mLamp, Color(20, 20, 20));
        legend->write("NAV 1", 10, 140);
        digits->write("118.00", 10, 110);
    };
    const std::vector<unsigned char> blank = screen();
    const std::vector<unsigned char> with = drawn_in_callback(drawing);
    ASSERT_NE(blank, with);
    // Every look-up now gives null, as on a host that has none of these functions.
    GLFunctions::resolve([](const char*) -> void* { return nullptr; });
    EXPECT_EQ(GLFunctions::get().bind_buffer, nullptr);
    EXPECT_EQ(GLFunctions::get().client_active_texture, nullptr);
    const std::vector<unsigned char> without = drawn_in_callback(drawing);
    // The table is shared beyond this test, so the real look-up is put back before the pictures
    // are compared; the last line checks that it took effect.
    GLFunctions::resolve(GLFunctions::host_lookup);
    EXPECT_EQ(with, without);
    EXPECT_NE(GLFunctions::get().bind_buffer, nullptr);
}

} // namespace
