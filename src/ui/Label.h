#pragma once
#include <string>

#include "host/Color.h"
#include "ui/Control.h"

namespace ZYR {
namespace UI {

// One line of text, 15 pixels high. A text wider than the label widens it, unless
// the label wraps: then its lines stack 12 pixels apart and it grows downwards.
class Label : public Control
{
public:
    Label(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width);
    ~Label() override = default;
    void draw_gl(const Window& window) override;

    void set_text(const std::string& text);
    void set_wrap(bool wrap);
    int measure_string() const { return text_width; }
    // Ratios 0 to 1.
    void set_color(float red, float green, float blue);
    const Color& get_color() const { return colour; }

private:
    static constexpr int HEIGHT = 15;

    // Fits the box to the text: wider, or taller by its wrapped lines.
    void fit();

    Color colour = Color(255, 255, 255);
    int text_width;
    int given_width;
    bool wrap = false;
};

} // namespace UI
} // namespace ZYR
