#include "ui/MessageWindow.h"

#include <algorithm>

#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

MessageWindow::MessageWindow(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned y_offset, bool vr)
    : Window(graphics_adapter, text, 10, 30)
    , y_offset(y_offset)
{
    set_layer_type(IWindow::FLIGHT_OVERLAY);
    if (!text.empty())
        messages.push_back(text);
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
    // The strip stays 30 pixels high; its band reaches down under every line it shows.
    const int below_last = t - 10 - 20 * static_cast<int>(messages.size());
    graphics.draw_abs_rect(l, t, r, std::min(b, below_last), background);
    const int wrap = static_cast<int>(host.get_width());
    for (std::size_t i = 0; i < messages.size(); ++i)
        graphics.draw_string(messages[i].c_str(), Color::white, l + 10, t - 13 - 20 * static_cast<int>(i), wrap);
}

} // namespace UI
} // namespace ZYR
