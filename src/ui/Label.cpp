/*
 * Implements a text label that resizes its own box whenever its text or wrapping changes.
 */
#include "ui/Label.h"

#include <algorithm>

#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"
#include "ui/WrappedText.h"

namespace ZYR {
namespace UI {

Label::Label(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width)
    : Control(graphics_adapter, text, x, y, width, HEIGHT)
    , text_width(measure(text))
    , given_width(static_cast<int>(width))
{
    fit();
}

// The new text must be measured before fit, which relies on text_width when the label does not
// wrap.
void Label::set_text(const std::string& text)
{
    caption = text;
    text_width = measure(text);
    fit();
}

void Label::set_wrap(bool value)
{
    wrap = value;
    fit();
}

// Starts from given_width, not the current width, so a label widened by a long text can shrink
// again. Three wrapped lines give a height of 15 + 12 * 2 = 39.
void Label::fit()
{
    if (wrap) {
        width(given_width);
        height(HEIGHT +
               WrappedText::LINE_HEIGHT * (WrappedText::count_lines(graphics_adapter, caption, given_width) - 1));
    } else {
        width(std::max(given_width, text_width));
        height(HEIGHT);
    }
}

void Label::set_color(float red, float green, float blue)
{
    colour.set_color(red * 255.0f, green * 255.0f, blue * 255.0f);
}

void Label::draw_gl(const Window& window)
{
    set_plain_2d_state();
    graphics_adapter.draw_string(caption.c_str(), colour, window.get_x() + x(), window.get_y() - y() - 13,
                                 wrap ? given_width : 0);
}

} // namespace UI
} // namespace ZYR
