#pragma once
#include "ui/Control.h"

namespace ZYR {

class Color;

namespace UI {

// A filled rectangle, optionally with rounded corners. The colour is held by
// reference and must outlive the panel.
class Panel : public Control
{
public:
    Panel(IGraphicsAdapter& graphics_adapter, int x, int y, int width, int height);
    Panel(IGraphicsAdapter& graphics_adapter, int x, int y, int width, int height, const Color& colour);
    ~Panel() override = default;
    void draw_gl(const Window& window) override;

    void set_color(const Color& value) { colour = &value; }
    void set_border_radius(int radius) { border_radius = radius; }

private:
    const Color* colour;
    int border_radius = 0;
};

} // namespace UI
} // namespace ZYR
