#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/IGraphicsAdapter.h"

namespace ZYR {

// The drawing service over the host: primitives go to the drawing library, the
// rest to the SDK, with its newer multi-monitor functions where the host has them.
class XPlaneGraphicsAdapter : public IGraphicsAdapter
{
public:
    struct DrawCallback_t {
        unsigned handle;
        std::function<void()> callback;
        // The SDK phase: 45 or 50.
        int phase;
    };
    struct Monitor {
        int index, left, right, top, bottom;
    };
    using Monitors = std::vector<Monitor>;

    explicit XPlaneGraphicsAdapter(IGraphicsLibrary& library);
    ~XPlaneGraphicsAdapter() override;
    XPlaneGraphicsAdapter(const XPlaneGraphicsAdapter&) = delete;
    XPlaneGraphicsAdapter& operator=(const XPlaneGraphicsAdapter&) = delete;

    void draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int width) override;
    void draw_abs_line(const Points& points, Color const& colour, int width) override;
    void draw_abs_poly(const Points& points, Color const& colour) override;
    void draw_abs_rect(int x1, int y1, int x2, int y2, Color const& colour) override;
    void draw_circle(int x, int y, int radius, Color const& colour) override;
    void draw_circle(int x, int y, int radius, Color const& centre, Color const& edge) override;
    IGraphicsImage* new_image(const char* path) override;
    IGraphicsImage* cache_image(const char* path) override;
    void begin_scissor(int left, int top, int right, int bottom) override;
    void end_scissor() override;

    void set_graphics_state(int fog, int texture_units, int lighting, int alpha_testing, int alpha_blending,
                            int depth_testing, int depth_writing) override;
    void draw_string(const char* text, Color const& colour, int x, int y, int wrap_width) override;
    float measure_string(const char* text) const override;
    unsigned register_draw_callback(DrawingPhase phase, std::function<void()> callback) override;
    void unregister_draw_callback(unsigned handle) override;
    IWindow* new_window(const char* title, unsigned width, unsigned height) override;
    void get_screen_bounds(int* left, int* top, int* right, int* bottom) const override;
    int get_screens_count() const override;
    void get_main_screen_bounds(int* left, int* top, int* right, int* bottom) const override;
    void get_mouse_location(int* x, int* y) const override;

    static int manage_draw_callbacks(int phase, int is_before, void* reference);
    // The text as the host's basic font shows it: a character the font lacks becomes
    // characters it has ("TM" for the trade mark sign) or is left out. The text itself when
    // the font has all of it, otherwise the result is written into `shown`.
    static const char* host_text(const char* text, std::string& shown);

private:
    void run_draw_callbacks(int phase);

    IGraphicsLibrary& library;
    std::vector<std::unique_ptr<DrawCallback_t>> draw_callbacks;
    unsigned last_handle = 0;
    int passes_running = 0;
    std::vector<std::unique_ptr<DrawCallback_t>> unregistered_while_drawing;
    mutable Monitors monitors;
    // The mouse as read in the host callback `mouse_pass` (GLState::pass): a window's pictures
    // each ask for it while they draw, and it cannot move before the callback ends.
    mutable unsigned mouse_pass = 0;
    mutable int mouse_x = 0;
    mutable int mouse_y = 0;
    // The last text that the host's font could not show as it stood.
    mutable std::string shown;
};

} // namespace ZYR
