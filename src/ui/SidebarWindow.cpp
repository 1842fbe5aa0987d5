#include "ui/SidebarWindow.h"

#include "core/GeneralSettings.h"
#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

namespace {
constexpr int SLIDE_STEP = 4;
}

SidebarWindow::SidebarWindow(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width,
                             unsigned height, int vertical_offset)
    : Window(graphics_adapter, title, width, height)
    , vertical_offset(vertical_offset)
{
    set_layer_type(IWindow::FLIGHT_OVERLAY);
    // Wide on the right so that the icons stay drawn while they slide.
    enable_scissoring(0, 200);
}

void SidebarWindow::update(float)
{
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    get_graphics_adapter().get_main_screen_bounds(&l, &t, &r, &b);
    const int sh = t - b;
    const int h = static_cast<int>(get_height());
    int top = h + b + (h + sh) / 2;
    if (top > sh)
        top = sh - static_cast<int>(get_top_margin());
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    const int extra = settings.is_setting_visible(sidemenuoffset) ? settings.get_int_setting(sidemenuoffset) : 0;
    host_window().set_left(static_cast<unsigned>(l));
    host_window().set_top(static_cast<unsigned>(top + vertical_offset + extra));
}

void SidebarWindow::shift(int dx)
{
    slide += dx;
    add_offset_x(dx);
}

void SidebarWindow::draw_gl()
{
    const IWindow& host = host_window();
    const int l = static_cast<int>(host.get_left());
    const int t = static_cast<int>(host.get_top());
    const int r = static_cast<int>(host.get_right());
    const int b = static_cast<int>(host.get_bottom());
    int mx = 0;
    int my = 0;
    get_graphics_adapter().get_mouse_location(&mx, &my);
    const bool hide_all = GeneralSettings::get_instance()->get_setting(hide_menu);
    if (mx <= l + 100 && b - 20 <= my && my <= t + 20) {
        if (slide < 0) {
            host_window().bring_to_front();
            shift(SLIDE_STEP);
        }
        return;
    }
    const int target = hide_all ? -(r - l) : -24;
    if (slide > target)
        shift(-SLIDE_STEP);
    else if (!hide_all && slide <= -25)
        shift(SLIDE_STEP);
}

} // namespace UI
} // namespace ZYR
