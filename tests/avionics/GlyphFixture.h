/*
 * Records what panel units draw, so that tests can check text, shapes and positions without a
 * screen. GlyphGraphics gives its mocked drawing calls default actions that append to one list,
 * drawn, and its atlases add a glyph entry for each character copied from a font image. The query
 * methods then read that list: runs() joins neighbouring glyphs into text, and texts() and
 * text_at() build on it. GlyphFixture plugs the recorder into the simulated host; a unit registers
 * its callbacks there, and draw_pass() clears the list, sets the pass type and runs the gauge
 * callbacks.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AvionicsFixture.h"
#include "GraphicsFakes.h"
#include "PackageFiles.h"
#include "host/Color.h"

namespace ZYR::AvionicsTest {

// One primitive or glyph a panel unit drew, in drawing order.
struct Drawn {
    std::string kind; // "rect", "circle", "poly", "state" or "glyph"
    // Empty for shapes and states; text_at() also leaves it empty when it finds nothing.
    std::string font; // the font's name for a glyph ("digital_red")
    char glyph = 0;
    // Meaning depends on kind: corners for a glyph or rect, the centre in x1 and y1 for a circle,
    // the first and third points for a triangle, and the packed settings in x1 for a state.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Colour parts cut to whole numbers. A circle keeps its radius in r instead, so its red part
    // is not available.
    int r = 0, g = 0, b = 0;
    float alpha = 0.0f;
};

// A drawing service that writes every primitive down, with atlases that name the glyph
// each draw takes from the package's real font files.
class GlyphGraphics : public ZYRTest::MockGraphicsAdapter
{
public:
    // Stands for one font image. It keeps a reference to the recorder that made it, so that
    // recorder must outlive it and stay at the same address.
    class Atlas : public ZYRTest::RecordingImage
    {
    public:
        Atlas(GlyphGraphics& owner, std::string font, std::map<std::pair<unsigned, unsigned>, char> glyphs)
            : owner(owner)
            , font(std::move(font))
            , glyphs(std::move(glyphs))
        {
        }
        void draw(unsigned sx1, unsigned sy1, unsigned, unsigned, unsigned dx1, unsigned dy1, unsigned dx2,
                  unsigned dy2, float alpha) const override
        {
            Drawn d;
            d.kind = "glyph";
            d.font = font;
            // A glyph is recognised by the top left corner of its source rectangle alone. A corner
            // that the font file doesn't list is recorded as '?', so a wrong source position shows
            // up in the text instead of being dropped.
            const auto found = glyphs.find({sx1, sy1});
            d.glyph = found == glyphs.end() ? '?' : found->second;
            d.x1 = static_cast<int>(dx1);
            d.y1 = static_cast<int>(dy1);
            d.x2 = static_cast<int>(dx2);
            d.y2 = static_cast<int>(dy2);
            d.alpha = alpha;
            owner.drawn.push_back(d);
        }
        // Not owned. It is the recorder whose atlas cache owns this object.
        GlyphGraphics& owner;
        std::string font;
        // Source corner (x, y) in the font image to the character found there.
        std::map<std::pair<unsigned, unsigned>, char> glyphs;
    };

    // Installs default actions and not expectations, so a test can still set its own expectations
    // on the same methods.
    GlyphGraphics()
    {
        using ::testing::_;
        ON_CALL(*this, cache_image(_)).WillByDefault([this](const char* path) { return atlas(path); });
        ON_CALL(*this, draw_abs_rect(_, _, _, _, _))
            .WillByDefault(
                [this](int x1, int y1, int x2, int y2, const Color& c) { shape("rect", x1, y1, x2, y2, c); });
        ON_CALL(*this, draw_circle(_, _, _, ::testing::An<const Color&>()))
            .WillByDefault([this](int x, int y, int radius, const Color& c) {
                Drawn& d = shape("circle", x, y, 0, 0, c);
                // Overwrites the red part that shape() has just stored.
                d.r = radius;
            });
        ON_CALL(*this, draw_abs_poly(_, _)).WillByDefault([this](Points points, const Color& c) {
            Drawn& d = shape("poly", 0, 0, 0, 0, c);
            // Only triangles keep their points. Other polygons are still recorded with their
            // colour, but with all four coordinates at 0.
            if (points.size() == 3) {
                d.x1 = static_cast<int>(points[0].x);
                d.y1 = static_cast<int>(points[0].y);
                d.x2 = static_cast<int>(points[2].x);
                d.y2 = static_cast<int>(points[2].y);
            }
        });
        ON_CALL(*this, set_graphics_state(_, _, _, _, _, _, _))
            .WillByDefault([this](int a, int b, int c, int d, int e, int f, int g) {
                Drawn s;
                s.kind = "state";
                // Packs the seven settings into one decimal number, a digit each, so that a test
                // can compare a single value. The settings 0, 0, 0, 0, 1, 0, 0 give 100. The
                // digits stay distinct as long as each setting is from 0 to 9.
                s.x1 = a * 1000000 + b * 100000 + c * 10000 + d * 1000 + e * 100 + f * 10 + g;
                drawn.push_back(s);
            });
        ON_CALL(*this, register_draw_callback(_, _))
            .WillByDefault([this](DrawingPhase phase, std::function<void()> callback) {
                callbacks.push_back({phase, std::move(callback)});
                // The handle is the position plus one, so the first callback gets 1 and 0 never
                // names a callback.
                return static_cast<unsigned>(callbacks.size());
            });
        ON_CALL(*this, unregister_draw_callback(_)).WillByDefault([this](unsigned handle) {
            // The slot is emptied, not erased, because erasing would shift the later entries and
            // make their handles point to the wrong callback. An unknown handle makes at() throw.
            callbacks.at(handle - 1).second = nullptr;
        });
    }

    // A piece of text with its first glyph, which supplies the position, font and alpha for
    // checks.
    struct Run {
        std::string text;
        Drawn first;
    };
    // The texts drawn, one per run of glyphs of one font on one line; spaces are not drawn.
    std::vector<Run> runs() const
    {
        std::vector<Run> out;
        const Drawn* last = nullptr;
        for (const Drawn& d : drawn) {
            if (d.kind != "glyph") {
                // Any shape or state change ends the run, so texts drawn on either side of it stay
                // apart even when they are close together.
                last = nullptr;
                continue;
            }
            // A glyph joins the run if it has the same font, does not step back to the left,
            // starts less than 30 after the previous right edge and lies less than 20 higher or
            // lower. After a glyph from 100 to 112, one at 120 joins (gap 8), while one at 142
            // starts a new run (gap 30).
            const bool same_run = last != nullptr && last->font == d.font && d.x1 >= last->x1 && d.x1 - last->x2 < 30 &&
                std::abs(d.y1 - last->y1) < 20;
            if (!same_run) {
                out.push_back({"", d});
            }
            out.back().text += d.glyph;
            // Points into drawn, which stays unchanged during the loop, so the pointer remains
            // valid.
            last = &d;
        }
        return out;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const Run& run : runs()) {
            out.push_back(run.text);
        }
        return out;
    }
    // The first glyph of the first run that reads text; kind "none" when there is none.
    Drawn text_at(const std::string& text) const
    {
        for (const Run& run : runs()) {
            if (run.text == text) {
                return run.first;
            }
        }
        Drawn none;
        none.kind = "none";
        return none;
    }
    // Every glyph of one font, in drawing order.
    std::string glyphs_of(const std::string& font) const
    {
        std::string out;
        for (const Drawn& d : drawn) {
            if (d.kind == "glyph" && d.font == font) {
                out += d.glyph;
            }
        }
        return out;
    }
    std::vector<Drawn> of_kind(const std::string& kind) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn) {
            if (d.kind == kind) {
                out.push_back(d);
            }
        }
        return out;
    }
    // Runs every gauge-phase callback once.
    void draw_gauges()
    {
        for (auto& callback : callbacks) {
            // Skips other phases and the empty slots of unregistered callbacks. A callback must
            // not register another one while this loop runs, because growing the vector would
            // invalidate the iteration.
            if (callback.first == GAUGES && callback.second) {
                callback.second();
            }
        }
    }
    int live_callbacks() const
    {
        int count = 0;
        for (const auto& callback : callbacks) {
            // An unregistered slot stays in the vector but counts as 0, so the size of callbacks
            // can be larger than this result.
            count += callback.second ? 1 : 0;
        }
        return count;
    }

    std::vector<Drawn> drawn;
    std::vector<std::pair<DrawingPhase, std::function<void()>>> callbacks;

private:
    // The returned reference lets the caller adjust the new entry. It is valid only until the next
    // entry is added, which may move the vector's storage.
    Drawn& shape(const char* kind, int x1, int y1, int x2, int y2, const Color& c)
    {
        Drawn d;
        d.kind = kind;
        d.x1 = x1;
        d.y1 = y1;
        d.x2 = x2;
        d.y2 = y2;
        d.r = static_cast<int>(c.get_red());
        d.g = static_cast<int>(c.get_green());
        d.b = static_cast<int>(c.get_blue());
        d.alpha = c.get_alpha();
        drawn.push_back(d);
        return drawn.back();
    }
    IGraphicsImage* atlas(const std::string& path)
    {
        // One atlas per path, so asking for the same image again returns the same pointer. The
        // cache owns it; callers get a plain pointer.
        auto& cached = atlases[path];
        if (!cached) {
            std::map<std::pair<unsigned, unsigned>, char> glyphs;
            // The glyph table lies beside the image under the same name, with the last four
            // characters (such as ".png") replaced. If it can't be opened, the map stays empty and
            // each glyph reads as '?'.
            std::ifstream fnt(path.substr(0, path.size() - 4) + ".fnt");
            std::string line;
            while (std::getline(fnt, line)) {
                int id = 0, x = 0, y = 0;
                // A space in the format matches any amount of white space, so padded columns are
                // read too. Lines that do not yield all three numbers are skipped.
                if (std::sscanf(line.c_str(), "char id=%d x=%d y=%d", &id, &x, &y) == 3) {
                    // Id 176 lies outside plain ASCII, so it is recorded as '*' to keep expected
                    // texts easy to write.
                    glyphs[{static_cast<unsigned>(x), static_cast<unsigned>(y)}] =
                        id == 176 ? '*' : static_cast<char>(id);
                }
            }
            const auto slash = path.find_last_of('/');
            // Cuts off the folder and the four-character ending: "font/digital_red.png" has 20
            // characters and its slash at 4, so 11 are taken from position 5, giving
            // "digital_red". A path without a slash also works, because npos + 1 wraps to 0.
            cached = std::make_unique<Atlas>(*this, path.substr(slash + 1, path.size() - slash - 5), glyphs);
        }
        return cached.get();
    }
    std::map<std::string, std::unique_ptr<Atlas>> atlases;
};

// The avionics fixture with the package's fonts and sounds and a recording drawing service.
class GlyphFixture : public AvionicsFixture
{
protected:
    // The base set-up runs first, then its file and drawing services are replaced. Units must be
    // created after this, or they could register with the service that was there before.
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        sim.set_files_adapter(&package);
        sim.set_graphics_adapter(&graphics);
    }
    // Draws both panel passes (unlit, then lit) and returns what the lit pass drew.
    void draw_pass(int type)
    {
        // Drops the drawings of earlier passes, so the queries see this pass alone.
        graphics.drawn.clear();
        sim.set_value(DataId::graphics_view_panel_render_type, type);
        graphics.draw_gauges();
    }

    ZYRTest::PackageFiles package;
    ::testing::NiceMock<GlyphGraphics> graphics;
};

} // namespace ZYR::AvionicsTest
