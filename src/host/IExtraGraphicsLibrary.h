#pragma once
#include <functional>

namespace ZYR {

class Color;
class IWindow;

// Drawing services that need the host itself.
class IExtraGraphicsLibrary
{
public:
    enum DrawingPhase : int {
        GAUGES = 0,
        WINDOW = 1
    };

    virtual void set_graphics_state(int fog, int texture_units, int lighting, int alpha_testing, int alpha_blending,
                                    int depth_testing, int depth_writing) = 0;
    // wrap_width of 0 or less draws one line.
    virtual void draw_string(const char* text, Color const& colour, int x, int y, int wrap_width) = 0;
    virtual float measure_string(const char* text) const = 0;
    // Handles count from 1 and are never reused.
    virtual unsigned register_draw_callback(DrawingPhase phase, std::function<void()> callback) = 0;
    virtual void unregister_draw_callback(unsigned handle) = 0;
    // Not shown yet; the caller owns it.
    virtual IWindow* new_window(const char* title, unsigned width, unsigned height) = 0;
    virtual void get_screen_bounds(int* left, int* top, int* right, int* bottom) const = 0;
    virtual int get_screens_count() const = 0;
    virtual void get_main_screen_bounds(int* left, int* top, int* right, int* bottom) const = 0;
    virtual void get_mouse_location(int* x, int* y) const = 0;
    virtual ~IExtraGraphicsLibrary() = default;
};

} // namespace ZYR
