/*
 * Keeps a checked flag that flips on mouse release, reports the change through an optional
 * callback, and draws the box from an atlas image with its label beside it. The image is looked up
 * once, at construction; drawing then picks the region that matches the flag.
 */
#include "ui/Checkbox.h"

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

namespace {

IGraphicsImage* atlas_of(ISimAdapter& sim_adapter)
{
    char path[ISimFilesAdapter::PATH_SIZE] = {0};
    sim_adapter.get_files_adapter()->get_image_path(path, sizeof path, Checkbox::ATLAS);
    return sim_adapter.get_graphics_adapter()->cache_image(path);
}

} // namespace

Checkbox::Checkbox(ISimAdapter& sim_adapter, const std::string& label, unsigned x, unsigned y)
    : Control(*sim_adapter.get_graphics_adapter(), label, x, y, 30, 15)
    , atlas(atlas_of(sim_adapter))
{
    // The label right of the box belongs to the control: it is drawn there and takes clicks too.
    if (!label.empty())
        width(30 + measure(label));
}

void Checkbox::on_click(Callback callback, long user1, long user2, long user3)
{
    click_callback = callback;
    user[0] = user1;
    user[1] = user2;
    user[2] = user3;
}

bool Checkbox::handle_mouse(int, int, IWindow::MouseStatus status, void*)
{
    // The flag flips before the callback runs, so checked() already gives the new state there. No
    // earlier press is required.
    if (status == IWindow::MOUSE_UP) {
        is_checked = !is_checked;
        if (click_callback != nullptr)
            click_callback(user[0], user[1], user[2]);
    }
    // Every status counts as consumed, also those that change nothing.
    return false;
}

void Checkbox::draw_gl(const Window& window)
{
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y();
    // Without a loaded atlas the label is still drawn. Both states are 21 by 19 pixels in the same
    // row, 25 columns apart.
    if (atlas != nullptr && atlas->loaded()) {
        const unsigned sx = is_checked ? 286 : 261;
        atlas->draw(sx, 644, sx + 21, 663, static_cast<unsigned>(X), static_cast<unsigned>(Y),
                    static_cast<unsigned>(X + 21), static_cast<unsigned>(Y - 19));
    }
    set_plain_2d_state();
    graphics_adapter.draw_string(caption.c_str(), Color::white, X + 30, Y - 13, 0);
}

} // namespace UI
} // namespace ZYR
