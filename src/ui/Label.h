#pragma once
#include <string>

#include "host/Color.h"
#include "ui/Control.h"

namespace ZYR {
namespace UI {

// One line of text, 15 pixels high.
class Label : public Control
{
public:
    Label(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width);
    ~Label() override = default;
    void draw_gl(const Window& window) override;

    void set_text(const std::string& text);
    int measure_string() const { return text_width; }
    // Ratios 0 to 1.
    void set_color(float red, float green, float blue);
    const Color& get_color() const { return colour; }

private:
    Color colour = Color(255, 255, 255);
    int text_width;
};

} // namespace UI
} // namespace ZYR
