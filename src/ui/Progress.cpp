#include "ui/Progress.h"

#include <algorithm>
#include <cstdio>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Progress::Progress(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width)
    : Progress(graphics_adapter, x, y, width, 9)
{
}

Progress::Progress(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width, unsigned height)
    : Control(graphics_adapter, "", x, y, width, height)
    , bar_height(static_cast<int>(height))
{
}

void Progress::value(float value)
{
    current = std::min(std::max(value, min_v), max_v);
}

void Progress::set_color_rgb(float red, float green, float blue)
{
    fill_red = red;
    fill_green = green;
    fill_blue = blue;
}

void Progress::set_color(const Color& colour)
{
    set_color_rgb(colour.get_red_ratio(), colour.get_green_ratio(), colour.get_blue_ratio());
}

void Progress::set_notches(float first, float last, float step)
{
    notch_first = first;
    notch_last = last;
    if (step > 0.0f)
        notch_step = step;
    height(has_notches() && bar_height < width() ? bar_height + LABEL_ROW : bar_height);
    // The labels only change here: formatted and measured once, not every frame.
    notch_labels.clear();
    if (!has_notches())
        return;
    const float range = notch_last - notch_first;
    char label[64];
    for (int k = 0; static_cast<float>(k) * notch_step <= range; ++k) {
        std::snprintf(label, sizeof label, "%.0f",
                      static_cast<double>(notch_first + static_cast<float>(k) * notch_step));
        notch_labels.push_back({label, measure(label)});
    }
}

bool Progress::has_notches() const
{
    return notch_first > -1.0f && notch_step > 0.0f && notch_last - notch_first >= 0.0f;
}

float Progress::get_fill_ratio() const
{
    const float span = max_v - min_v;
    if (span == 0.0f)
        return 0.0f;
    return (current - min_v) / span;
}

void Progress::draw_gl(const Window& window)
{
    set_plain_2d_state();
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y() - 3;
    const int w = width();
    const int h = bar_height;
    const int X2 = X + w;
    const int Y2 = Y - h;
    const float p = get_fill_ratio();
    graphics_adapter.draw_abs_rect(X, Y, X2, Y2, Color::gray);
    const Color fill(fill_red * 255.0f, fill_green * 255.0f, fill_blue * 255.0f, fill_alpha * 255.0f);
    if (h < w) {
        graphics_adapter.draw_abs_rect(X, Y, static_cast<int>(static_cast<float>(X) + static_cast<float>(w) * p), Y2,
                                       fill);
        draw_notches(X, w, Y, Y2);
    } else {
        graphics_adapter.draw_abs_rect(X, static_cast<int>(static_cast<float>(Y2) + static_cast<float>(h) * p), X2, Y2,
                                       fill);
    }
    const float fx = static_cast<float>(X);
    const float fy = static_cast<float>(Y);
    const float fx2 = static_cast<float>(X2);
    const float fy2 = static_cast<float>(Y2);
    graphics_adapter.draw_abs_line({{fx, fy}, {fx2, fy}, {fx2, fy2}, {fx, fy2}, {fx, fy}}, Color::black, 1);
}

void Progress::draw_notches(int X, int w, int top, int bottom) const
{
    if (!has_notches())
        return;
    // The scale brings its own light ground: black labels on a dark window would not read.
    graphics_adapter.draw_abs_rect(X, bottom, X + w, bottom - (LABEL_ROW - 3), Color::paperwhite);
    const float range = notch_last - notch_first;
    // A range of zero has its one notch at the left edge.
    const float intervals = range / notch_step;
    const int spacing = intervals > 0.0f ? static_cast<int>(static_cast<float>(w) / intervals) : 0;
    for (std::size_t k = 0; k < notch_labels.size(); ++k) {
        const float offset = static_cast<float>(static_cast<int>(k) * spacing);
        const int nx = static_cast<int>(static_cast<float>(X) + offset);
        graphics_adapter.draw_abs_line(k == 0 ? nx + 1 : nx, top - 6, nx, bottom - 6, Color::black, 1);
        // Centred on its notch, the end labels kept within the bar's ends.
        const NotchLabel& label = notch_labels[k];
        const int lx = std::max(X, std::min(nx - label.width / 2, X + w - label.width));
        graphics_adapter.draw_string(label.text.c_str(), Color::black, lx, bottom - 16, 0);
    }
}

} // namespace UI
} // namespace ZYR
