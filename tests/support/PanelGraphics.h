#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/IWindow.h"

namespace ZYRTest {

// A drawing service that runs what the plug-in registered, as the host does each frame, and
// keeps nothing of what is drawn but counts: the gauge-phase callbacks in both panel passes
// and the draw functions of shown windows. Its own calls never allocate once every image is
// cached, so a test can count the plug-in's allocations over a drawn frame.
class PanelGraphics : public ZYR::IGraphicsAdapter
{
public:
    // What was drawn since the counts were last cleared.
    struct Counts {
        int glyphs = 0;
        int shapes = 0;
        int strings = 0;
        int states = 0;
    };

    PanelGraphics();
    ~PanelGraphics() override;
    PanelGraphics(const PanelGraphics&) = delete;
    PanelGraphics& operator=(const PanelGraphics&) = delete;

    // Sets `pass` on the host item the displays read, then runs every gauge-phase callback.
    using PassSetter = std::function<void(int pass)>;
    void draw_gauges(const PassSetter& set_pass);
    // Runs the window-phase callbacks and the draw function of every shown window.
    void draw_windows();
    int shown_windows() const;
    int gauge_callbacks() const;

    Counts counts;
    // What each gauge-phase callback drew in the last draw_gauges, by registration; [0] in
    // the unlit pass, [1] in the lit one.
    std::vector<Counts> callback_counts[2];

    // ---- IGraphicsLibrary
    void draw_abs_line(int, int, int, int, ZYR::Color const&, int) override { ++counts.shapes; }
    void draw_abs_line(const ZYR::Points&, ZYR::Color const&, int) override { ++counts.shapes; }
    void draw_abs_poly(const ZYR::Points&, ZYR::Color const&) override { ++counts.shapes; }
    void draw_abs_rect(int, int, int, int, ZYR::Color const&) override { ++counts.shapes; }
    void draw_circle(int, int, int, ZYR::Color const&) override { ++counts.shapes; }
    void draw_circle(int, int, int, ZYR::Color const&, ZYR::Color const&) override { ++counts.shapes; }
    ZYR::IGraphicsImage* new_image(const char* path) override;
    ZYR::IGraphicsImage* cache_image(const char* path) override;
    void begin_scissor(int, int, int, int) override {}
    void end_scissor() override {}

    // ---- IExtraGraphicsLibrary
    void set_graphics_state(int, int, int, int, int, int, int) override { ++counts.states; }
    void draw_string(const char*, ZYR::Color const&, int, int, int) override { ++counts.strings; }
    float measure_string(const char* text) const override;
    unsigned register_draw_callback(DrawingPhase phase, std::function<void()> callback) override;
    void unregister_draw_callback(unsigned handle) override;
    ZYR::IWindow* new_window(const char* title, unsigned width, unsigned height) override;
    void get_screen_bounds(int* left, int* top, int* right, int* bottom) const override;
    int get_screens_count() const override { return 1; }
    void get_main_screen_bounds(int* left, int* top, int* right, int* bottom) const override;
    void get_mouse_location(int* x, int* y) const override;

private:
    class Image;
    class Window;

    struct Callback {
        DrawingPhase phase;
        std::function<void()> function;
    };

    // By handle less one; an unregistered callback stays as an empty slot.
    std::vector<Callback> mCallbacks;
    std::map<std::string, std::unique_ptr<Image>> mCached;
    // The windows the plug-in owns now.
    std::vector<Window*> mWindows;
};

} // namespace ZYRTest
