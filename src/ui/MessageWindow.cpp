#include "ui/MessageWindow.h"

#include <algorithm>

#include "host/IGraphicsAdapter.h"
#include "ui/WrappedText.h"

namespace ZYR {
namespace UI {

MessageWindow::MessageWindow(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned y_offset, bool vr)
    : Window(graphics_adapter, text, 10, 30)
    , y_offset(y_offset)
{
    set_layer_type(IWindow::FLIGHT_OVERLAY);
    if (!text.empty())
        add_message(text);
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    graphics_adapter.get_main_screen_bounds(&l, &t, &r, &b);
    if (vr) {
        // The right edge less a third of the left edge, as the strip has always been sized.
        width(static_cast<unsigned>(r - l / 3));
        set_support_vr(true);
    } else {
        width(static_cast<unsigned>(r - 20 - l));
    }
}

void MessageWindow::set_messages(const std::string* texts, std::size_t count)
{
    if (count == messages.size() && std::equal(messages.begin(), messages.end(), texts))
        return;
    messages.assign(texts, texts + count);
    wrapped_for = -1;
}

void MessageWindow::get_start_coords(int& x, int& y) const
{
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    get_graphics_adapter().get_main_screen_bounds(&l, &t, &r, &b);
    x = l + 10;
    y = t - static_cast<int>(y_offset);
}

int MessageWindow::wrap_width() const
{
    return static_cast<int>(get_width()) - 2 * MARGIN;
}

const std::vector<int>& MessageWindow::line_counts() const
{
    const int wrap = wrap_width();
    if (wrapped_for != wrap) {
        lines.clear();
        for (const std::string& message : messages)
            lines.push_back(WrappedText::count_lines(get_graphics_adapter(), message, wrap));
        wrapped_for = wrap;
    }
    return lines;
}

unsigned MessageWindow::content_height() const
{
    int height = 5;
    for (int count : line_counts())
        height += STEP + WrappedText::LINE_HEIGHT * (count - 1);
    return static_cast<unsigned>(height);
}

void MessageWindow::draw_gl()
{
    if (messages.empty())
        return;
    const IWindow& host = host_window();
    const int l = static_cast<int>(host.get_left());
    const int t = static_cast<int>(host.get_top());
    const int r = static_cast<int>(host.get_right());
    const int b = static_cast<int>(host.get_bottom());
    IGraphicsAdapter& graphics = get_graphics_adapter();
    graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    // The strip reaches down under every line it shows; a wrapped message pushes the next one down.
    graphics.draw_abs_rect(l, t, r, std::min(b, t - static_cast<int>(content_height()) - 5), background);
    const int wrap = wrap_width();
    const std::vector<int>& counts = line_counts();
    int y = t - 13;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        graphics.draw_string(messages[i].c_str(), Color::white, l + MARGIN, y, wrap);
        y -= STEP + WrappedText::LINE_HEIGHT * (counts[i] - 1);
    }
}

} // namespace UI
} // namespace ZYR
