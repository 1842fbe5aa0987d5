#include "ui/Image.h"

#include <set>
#include <string>

#include "core/Log.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/ISimAdapter.h"
#include "ui/MissingPicture.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Image::Image(IGraphicsAdapter& graphics_adapter, const std::string& path, const std::string& tooltip, unsigned x,
             unsigned y, unsigned width, unsigned height)
    : Control(graphics_adapter, tooltip, x, y, width, height)
    , image(graphics_adapter.new_image(path.c_str()))
    , path(path)
{
}

Image::~Image() = default;

void Image::on_click(ClickFunction function)
{
    click_function = function ? std::move(function) : [](int, int) { return IWindow::NOT_HANDLED; };
}

void Image::sharpen(bool sharp)
{
    image->sharpen(sharp);
}
void Image::set_width_perc(float perc)
{
    image->set_width_perc(perc);
}
void Image::set_height_perc(float perc)
{
    image->set_height_perc(perc);
}

bool Image::handle_mouse(int mx, int my, IWindow::MouseStatus status, void*)
{
    if (status != IWindow::MOUSE_DOWN)
        return true;
    // A copy: the function may dispose of the window and this image with it.
    ClickFunction function = click_function;
    return function(mx, my) == IWindow::NOT_HANDLED;
}

void Image::draw_gl(const Window& window)
{
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y() - 3;
    const int X2 = X + width();
    const int Y2 = Y - height();
    if (!load_attempted) {
        load_attempted = true;
        image->load();
        // Windows are rebuilt with their pictures: one line per missing file is enough.
        static std::set<std::string> reported;
        if (!image->loaded() && reported.insert(path).second)
            Log::log((std::string("Cannot load image ") + image->error() + "\n").c_str());
    }
    if (image->loaded()) {
        image->draw(static_cast<unsigned>(X), static_cast<unsigned>(Y), static_cast<unsigned>(X2),
                    static_cast<unsigned>(Y2));
        if (sim_adapter != nullptr && dim_at_night_on) {
            const float attenuation = sim_adapter->get_float(DataId::graphics_misc_light_attenuation_2d);
            // The picture's own drawing left texturing on: the cover is plain.
            set_plain_2d_state();
            graphics_adapter.draw_abs_rect(X, Y, X2, Y2, Color(0, 0, 0, (attenuation - 0.3f) * 255.0f));
        }
    }
    if (!image->loaded()) {
        // The place of the missing picture stays visible and says which file it wants, on a dark
        // ground of its own: the picture may stand on the window or on a light page. A line lights
        // the pixels below and left of it: so placed, the frame keeps to the picture's own edge
        // pixels, and a control painted right under the picture leaves its bottom edge.
        set_plain_2d_state();
        graphics_adapter.draw_abs_rect(X, Y, X2, Y2, Color::panelBackground);
        if (!missing)
            missing = std::make_unique<MissingPicture>(graphics_adapter, path);
        missing->draw(graphics_adapter, Color::gray, Color::white, X + 1, Y, X2, Y2 + 1);
    }
    if (!caption.empty())
        draw_tooltip(X, Y, X2, Y2);
}

void Image::draw_tooltip(int X, int top, int X2, int bottom)
{
    int mx = 0;
    int my = 0;
    graphics_adapter.get_mouse_location(&mx, &my);
    if (!(X < mx && mx < X2 && bottom < my && my < top))
        return;
    // The tooltip never changes: measured on the first hover only.
    if (tooltip_width < 0.0f)
        tooltip_width = graphics_adapter.measure_string(caption.c_str());
    const float tw = tooltip_width;
    set_plain_2d_state();
    const int v = (height() - 15) / 2;
    const float left = static_cast<float>(X2 + 5);
    const float tx = static_cast<float>(X2 + 5 + static_cast<int>(tw + 10.0f));
    const float upper = static_cast<float>(top - v);
    const float lower = static_cast<float>(bottom + v);
    graphics_adapter.draw_abs_poly({{left, upper}, {tx, upper}, {tx, lower}, {left, lower}},
                                   Color(255, 255, 255, 127.5f));
    graphics_adapter.draw_string(caption.c_str(), Color::black, X2 + 10, top - (height() + 6) / 2, 0);
}

} // namespace UI
} // namespace ZYR
