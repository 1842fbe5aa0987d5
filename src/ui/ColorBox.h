#pragma once
#include "ui/Control.h"

namespace ZYR {

class Color;

namespace UI {

// A swatch of a colour held by reference, with a grey outline.
class ColorBox : public Control
{
public:
    ColorBox(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width, unsigned height);
    ~ColorBox() override = default;
    // Draws nothing until a colour is set.
    void draw_gl(const Window& window) override;

    void set_value(const Color& colour) { value_colour = &colour; }
    const Color* value() const { return value_colour; }

private:
    const Color* value_colour = nullptr;
};

} // namespace UI
} // namespace ZYR
