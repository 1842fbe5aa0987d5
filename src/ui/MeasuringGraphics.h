/*
 * Stands in for the host's graphics adapter during a trial layout. Drawing, scissor and state
 * calls do nothing, while text measures, images, screen bounds and the mouse position come from
 * the host, so the layout works with the same numbers as a real draw.
 */
#pragma once
#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

// The host's measures and images without any drawing: lays a page out to learn
// its size before it is shown.
class MeasuringGraphics : public IGraphicsAdapter
{
public:
    // Keeps only a reference, so the host must outlive this object.
    explicit MeasuringGraphics(IGraphicsAdapter& host)
        : host(host)
    {
    }
    void draw_abs_line(int, int, int, int, Color const&, int) override {}
    void draw_abs_line(const Points&, Color const&, int) override {}
    void draw_abs_poly(const Points&, Color const&) override {}
    void draw_abs_rect(int, int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&) override {}
    void draw_circle(int, int, int, Color const&, Color const&) override {}
    IGraphicsImage* new_image(const char* path) override { return host.new_image(path); }
    IGraphicsImage* cache_image(const char* path) override { return host.cache_image(path); }
    void begin_scissor(int, int, int, int) override {}
    void end_scissor() override {}
    void set_graphics_state(int, int, int, int, int, int, int) override {}
    void draw_string(const char*, Color const&, int, int, int) override {}
    float measure_string(const char* text) const override { return host.measure_string(text); }
    // The function is dropped and will not be called; the 0 is no handle of the host, and
    // unregistering ignores its argument accordingly.
    unsigned register_draw_callback(DrawingPhase, std::function<void()>) override { return 0; }
    void unregister_draw_callback(unsigned) override {}
    // Not a dry run: this asks the host for a window, just as the image calls above reach the
    // host's own loading.
    IWindow* new_window(const char* title, unsigned width, unsigned height) override
    {
        return host.new_window(title, width, height);
    }
    void get_screen_bounds(int* l, int* t, int* r, int* b) const override { host.get_screen_bounds(l, t, r, b); }
    int get_screens_count() const override { return host.get_screens_count(); }
    void get_main_screen_bounds(int* l, int* t, int* r, int* b) const override
    {
        host.get_main_screen_bounds(l, t, r, b);
    }
    void get_mouse_location(int* x, int* y) const override { host.get_mouse_location(x, y); }

private:
    IGraphicsAdapter& host;
};

} // namespace UI
} // namespace ZYR
