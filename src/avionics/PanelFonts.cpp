#include "avionics/PanelFonts.h"

#include "host/BitmapFont.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {

namespace {

// Stands in for a host without drawing: its fonts find no atlas and draw nothing.
class NoGraphics : public IGraphicsAdapter
{
public:
    void draw_abs_line(int, int, int, int, Color const&, int) override {}
    void draw_abs_line(Points, Color const&, int) override {}
    void draw_abs_poly(Points, Color const&) override {}
    void draw_abs_rect(int, int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&, Color const&) override {}
    IGraphicsImage* new_image(const char*) override { return nullptr; }
    IGraphicsImage* cache_image(const char*) override { return nullptr; }
    void begin_scissor(int, int, int, int) override {}
    void end_scissor() override {}
    void set_graphics_state(int, int, int, int, int, int, int) override {}
    void draw_string(const char*, Color const&, int, int, int) override {}
    float measure_string(const char*) const override { return 0.0f; }
    unsigned register_draw_callback(DrawingPhase, std::function<void()>) override { return 0; }
    void unregister_draw_callback(unsigned) override {}
    IWindow* new_window(const char*, unsigned, unsigned) override { return nullptr; }
    void get_screen_bounds(int*, int*, int*, int*) const override {}
    int get_screens_count() const override { return 0; }
    void get_main_screen_bounds(int*, int*, int*, int*) const override {}
    void get_mouse_location(int*, int*) const override {}
};

} // namespace

std::unique_ptr<BitmapFont> PanelFonts::load(const ISimAdapter& adapter, const char* name, float scale, int pitch)
{
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    if (const ISimFilesAdapter* files = adapter.get_files_adapter()) {
        files->get_image_path(path, sizeof path, name);
    }
    static NoGraphics mNoGraphics;
    IGraphicsAdapter* graphics = adapter.get_graphics_adapter();
    auto font = std::make_unique<BitmapFont>(graphics != nullptr ? *graphics : mNoGraphics, path);
    font->set_default_scale(scale);
    font->set_monospaced(pitch);
    return font;
}

} // namespace ZYR
