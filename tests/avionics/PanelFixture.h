/*
 * Stands in for the host of a panel unit, so that a test can ask what the unit drew without a real
 * screen. The mocked graphics adapter hands out one recording image per font atlas and stores the
 * draw callbacks, rectangles and graphics states it is given. A test calls SetUp, creates its
 * unit, then calls render() for a pass and queries the result with glyphs(), wrote() or
 * has_rect(). Those queries see only the latest render(), because it empties the recordings first.
 * A unit has to be created after SetUp, or its callback is not caught.
 */
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AvionicsFixture.h"
#include "GraphicsFakes.h"
#include "host/BitmapFont.h"
#include "host/Color.h"

namespace ZYR::AvionicsTest {

// The package's own image folder, so that panel units draw with the fonts we ship.
class PanelFiles : public ZYRTest::SoundFolderFiles
{
public:
    // Builds paths the same way as font_path(). The two must agree, because atlases are stored
    // under the path the font asks for and glyphs() looks them up by font_path(). A path longer
    // than size is cut off by snprintf.
    void get_image_path(char* out, std::size_t size, const char* name) const override
    {
        std::snprintf(out, size, "%s/data/images/%s", ZYR_SOURCE_DIR, name);
    }
};

struct DrawnRect {
    int x1, y1, x2, y2;
    float red, green, blue, alpha;
};

// A panel unit's host: the gauge-phase callbacks it registers, the rectangles, graphics
// states and glyphs it draws, per font atlas.
class PanelFixture : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        sim.set_files_adapter(&panel_files);
        sim.set_graphics_adapter(&graphics);
        using ::testing::_;
        // The same path gives the same image, so all text in one font lands in one list, in
        // drawing order. The fixture keeps ownership and gives out a plain pointer.
        ON_CALL(graphics, cache_image(_)).WillByDefault([this](const char* path) {
            auto& image = atlases[path];
            if (!image) {
                image.reset(new ZYRTest::RecordingImage);
            }
            return image.get();
        });
        ON_CALL(graphics, register_draw_callback(_, _))
            .WillByDefault([this](ZYR::IExtraGraphicsLibrary::DrawingPhase phase, std::function<void()> callback) {
                // Handles start at 1, so 0 is never given out. As they only grow and the map is
                // sorted by them, render() runs callbacks in the order of registration.
                callbacks[++last_handle] = {phase, std::move(callback)};
                return last_handle;
            });
        ON_CALL(graphics, unregister_draw_callback(_)).WillByDefault([this](unsigned handle) {
            callbacks.erase(handle);
        });
        ON_CALL(graphics, draw_abs_rect(_, _, _, _, _))
            .WillByDefault([this](int x1, int y1, int x2, int y2, const Color& colour) {
                rects.push_back(
                    {x1, y1, x2, y2, colour.get_red(), colour.get_green(), colour.get_blue(), colour.get_alpha()});
            });
        ON_CALL(graphics, set_graphics_state(_, _, _, _, _, _, _))
            .WillByDefault([this](int fog, int textures, int lighting, int alpha_test, int blend, int depth_test,
                                  int depth_write) {
                // Each entry keeps the argument order, so index 1 is textures and index 4 is
                // blend.
                states.push_back({fog, textures, lighting, alpha_test, blend, depth_test, depth_write});
            });
    }

    // Runs the gauge-phase callbacks as the host does for one panel pass (1 unlit, 2 lit).
    void render(int pass)
    {
        rects.clear();
        states.clear();
        // Only the draws are emptied. The images stay, because fonts may still hold the pointers
        // they got from cache_image.
        for (auto& atlas : atlases) {
            atlas.second->draws.clear();
        }
        sim.set_value(DataId::graphics_view_panel_render_type, pass);
        // A callback must not unregister itself while it runs here: erasing the current map entry
        // would invalidate the loop's iterator.
        for (auto& callback : callbacks) {
            if (callback.second.first == ZYR::IExtraGraphicsLibrary::GAUGES) {
                callback.second.second();
            }
        }
    }

    std::vector<ZYRTest::RecordingImage::Draw>& glyphs(const char* font)
    {
        // A font that was never loaded reads as one with no glyphs, through this shared empty
        // list, which callers must not fill.
        static std::vector<ZYRTest::RecordingImage::Draw> none;
        auto found = atlases.find(font_path(font) + ".png");
        return found == atlases.end() ? none : found->second->draws;
    }
    int glyph_count() const
    {
        int count = 0;
        for (const auto& atlas : atlases) {
            count += static_cast<int>(atlas.second->draws.size());
        }
        return count;
    }

    // Whether the last pass wrote the text there in that font, at that scale and alpha
    // (a negative alpha: any).
    bool wrote(const char* font, int advance, float scale, const std::string& text, int x, int y, float alpha)
    {
        ::testing::NiceMock<ZYRTest::MockGraphicsAdapter> reference_graphics;
        // The expected glyphs come from a second BitmapFont that writes the same text into a
        // scratch image, so the test needs no glyph coordinates of its own.
        ZYRTest::RecordingImage reference;
        ON_CALL(reference_graphics, cache_image(::testing::_)).WillByDefault(::testing::Return(&reference));
        BitmapFont font_file(reference_graphics, font_path(font).c_str());
        font_file.set_monospaced(advance);
        font_file.write(text.c_str(), static_cast<unsigned>(x), static_cast<unsigned>(y), scale, 0, alpha);
        const auto& drawn = glyphs(font);
        const auto& wanted = reference.draws;
        // Without this, a text that draws no glyphs would match at the first position and count as
        // written.
        if (wanted.empty()) {
            return false;
        }
        // Looks for the wanted glyphs as one unbroken run: 3 wanted among 5 drawn are tried at 0,
        // 1 and 2. Adding on the left, rather than subtracting on the right, avoids unsigned
        // wrap-around when fewer glyphs were drawn than wanted.
        for (std::size_t start = 0; start + wanted.size() <= drawn.size(); ++start) {
            bool same = true;
            for (std::size_t i = 0; i < wanted.size() && same; ++i) {
                const auto& a = drawn[start + i];
                const auto& b = wanted[i];
                same = a.sx1 == b.sx1 && a.sy1 == b.sy1 && a.dx1 == b.dx1 && a.dy1 == b.dy1 &&
                    (alpha < 0.0f || std::fabs(a.alpha - b.alpha) < 1e-4f);
            }
            if (same) {
                return true;
            }
        }
        return false;
    }
    bool has_rect(int x1, int y1, int x2, int y2) const
    {
        // Corners must match in the order they were passed to the draw call, and the colour is
        // ignored.
        for (const DrawnRect& rect : rects) {
            if (rect.x1 == x1 && rect.y1 == y1 && rect.x2 == x2 && rect.y2 == y2) {
                return true;
            }
        }
        return false;
    }

    static std::string font_path(const char* font) { return std::string(ZYR_SOURCE_DIR) + "/data/images/" + font; }

    PanelFiles panel_files;
    ::testing::NiceMock<ZYRTest::MockGraphicsAdapter> graphics;
    // Held through unique_ptr, so an image keeps its address for as long as its entry exists.
    std::map<std::string, std::unique_ptr<ZYRTest::RecordingImage>> atlases;
    std::map<unsigned, std::pair<ZYR::IExtraGraphicsLibrary::DrawingPhase, std::function<void()>>> callbacks;
    unsigned last_handle = 0;
    std::vector<DrawnRect> rects;
    std::vector<std::vector<int>> states;
};

} // namespace ZYR::AvionicsTest
