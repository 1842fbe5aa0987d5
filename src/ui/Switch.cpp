#include "ui/Switch.h"

#include <algorithm>

#include "host/FilledDisc.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Switch::Switch(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width)
    : Control(graphics_adapter, "", x, y, width, 20)
{
}

void Switch::add_option(const std::string& option)
{
    options.push_back(option);
    caption_widths.push_back(measure(option));
    widest = std::max(widest, caption_widths.back());
    // The segments set the width: a narrower control would neither hold them nor take their clicks.
    width(std::max(width(), static_cast<int>(options.size()) * segment_width()));
}

void Switch::set_selected_index(unsigned index)
{
    if (index < options.size())
        selected = index;
}

void Switch::on_value_change(Callback callback, long user1, long user2, long user3)
{
    change_callback = callback;
    user[0] = user1;
    user[1] = user2;
    user[2] = user3;
}

bool Switch::handle_mouse(int mx, int, IWindow::MouseStatus status, void*)
{
    if (status != IWindow::MOUSE_DOWN)
        return true;
    const int offset = mx - x();
    if (offset < 0)
        return false;
    const unsigned index = static_cast<unsigned>(offset / segment_width());
    if (index < options.size() && index != selected) {
        selected = index;
        if (change_callback != nullptr)
            change_callback(user[0], user[1], user[2]);
    }
    return false;
}

void Switch::draw_gl(const Window& window)
{
    set_plain_2d_state();
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y();
    const int h = height();
    const int s = segment_width();
    const std::size_t last = options.empty() ? 0 : options.size() - 1;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Color& colour = i == selected ? selected_color : segment_color;
        const int Xi = X + static_cast<int>(i) * s;
        const bool first_segment = i == 0;
        const bool last_segment = i == last;
        if (first_segment || last_segment) {
            graphics_adapter.draw_abs_rect(Xi, Y - 9, Xi + s, Y - h + 3, colour);
            graphics_adapter.draw_abs_rect(first_segment ? Xi + 6 : Xi, Y - 3, last_segment ? Xi + s - 6 : Xi + s,
                                           Y - h - 3, colour);
            if (first_segment) {
                FilledDisc::draw(graphics_adapter, Xi + 6, Y - 9, 5, colour);
                FilledDisc::draw(graphics_adapter, Xi + 6, Y - h + 3, 5, colour);
            }
            if (last_segment) {
                FilledDisc::draw(graphics_adapter, Xi + widest + 4, Y - 9, 5, colour);
                FilledDisc::draw(graphics_adapter, Xi + widest + 4, Y - h + 3, 5, colour);
            }
        } else {
            graphics_adapter.draw_abs_rect(Xi, Y - 3, Xi + s, Y - h - 3, colour);
        }
        graphics_adapter.draw_string(options[i].c_str(), caption_color, Xi + (s - caption_widths[i]) / 2, Y - 16, 0);
    }
}

} // namespace UI
} // namespace ZYR
