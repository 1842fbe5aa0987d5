#pragma once
#include <string>

#include "host/Color.h"
#include "ui/Control.h"

namespace ZYR {
namespace UI {

// A push button 20 pixels high with a centred caption, at least as wide as the
// caption and its margins. The callbacks answer
// non-zero when they consumed the click.
class Button : public Control
{
public:
    using Callback = int (*)(long user1, long user2, long user3);

    Button(IGraphicsAdapter& graphics_adapter, const std::string& caption, unsigned x, unsigned y, unsigned width);
    ~Button() override = default;
    bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context) override;
    void draw_gl(const Window& window) override;

    void set_bg_color(const Color& colour) { background.set_color(colour); }
    void on_click(Callback callback, long user1, long user2, long user3);
    void on_before_click(Callback callback, long user1, long user2, long user3);
    bool is_pressed() const { return pressed; }

private:
    struct Bound {
        Callback callback = nullptr;
        long user[3] = {0, 0, 0};
        // True when the click stays unconsumed.
        bool run() const;
    };

    Color caption_color = Color(255, 255, 255);
    Color background = Color::buttonBackgroundGray;
    bool pressed = false;
    static constexpr int CAPTION_MARGIN = 5;

    int caption_width;
    Bound click;
    Bound before_click;
};

} // namespace UI
} // namespace ZYR
