#include "ui/Label.h"

#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Label::Label(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width)
    : Control(graphics_adapter, text, x, y, width, 15)
    , text_width(measure(text))
{
}

void Label::set_text(const std::string& text)
{
    caption = text;
    text_width = measure(text);
}

void Label::set_color(float red, float green, float blue)
{
    colour.set_color(red * 255.0f, green * 255.0f, blue * 255.0f);
}

void Label::draw_gl(const Window& window)
{
    set_plain_2d_state();
    graphics_adapter.draw_string(caption.c_str(), colour, window.get_x() + x(), window.get_y() - y() - 13, 0);
}

} // namespace UI
} // namespace ZYR
