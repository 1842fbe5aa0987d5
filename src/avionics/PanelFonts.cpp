/*
 * Guarantees a font object to callers that hold it by reference. It asks the display first and,
 * when that returns null for want of a graphics or files adapter, builds a font over a graphics
 * adapter whose methods do nothing.
 */
#include "avionics/PanelFonts.h"

#include "avionics/PanelDisplay.h"
#include "host/BitmapFont.h"
#include "host/IGraphicsAdapter.h"

namespace ZYR {

namespace {

// Stands in for a host without drawing: its fonts find no atlas and draw nothing.
class NoGraphics : public IGraphicsAdapter
{
public:
    void draw_abs_line(int, int, int, int, Color const&, int) override {}
    void draw_abs_line(const Points&, Color const&, int) override {}
    void draw_abs_poly(const Points&, Color const&) override {}
    void draw_abs_rect(int, int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&, Color const&) override {}
    // No image is ever made, so users of this adapter must accept null.
    IGraphicsImage* new_image(const char*) override { return nullptr; }
    IGraphicsImage* cache_image(const char*) override { return nullptr; }
    void begin_scissor(int, int, int, int) override {}
    void end_scissor() override {}
    void set_graphics_state(int, int, int, int, int, int, int) override {}
    void draw_string(const char*, Color const&, int, int, int) override {}
    float measure_string(const char*) const override { return 0.0f; }
    // 0 is the handle PanelDisplay takes as not registered.
    unsigned register_draw_callback(DrawingPhase, std::function<void()>) override { return 0; }
    void unregister_draw_callback(unsigned) override {}
    IWindow* new_window(const char*, unsigned, unsigned) override { return nullptr; }
    // The output arguments are left untouched here and in the two getters below, so a caller needs
    // start values of its own.
    void get_screen_bounds(int*, int*, int*, int*) const override {}
    int get_screens_count() const override { return 0; }
    void get_main_screen_bounds(int*, int*, int*, int*) const override {}
    void get_mouse_location(int*, int*) const override {}
};

} // namespace

std::unique_ptr<BitmapFont> PanelFonts::load(const PanelDisplay& display, const char* name, float scale, int advance)
{
    std::unique_ptr<BitmapFont> font = display.load_font(name, scale, advance);
    if (!font) {
        // Static because the font takes the adapter by reference: it has to outlive this call, and
        // one stateless instance serves all such fonts. Scale and advance are not passed on, as
        // nothing is drawn.
        static NoGraphics mNoGraphics;
        font.reset(new BitmapFont(mNoGraphics, name));
    }
    return font;
}

} // namespace ZYR
