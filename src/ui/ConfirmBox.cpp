/*
 * Asks a yes/no question in a window that show() builds from the stored title and lines. Either
 * button leads through a static handler to executeCallback(), which passes the answer on and then
 * marks the box as no longer shown. The callback may close, reshow or delete the box, so the code
 * after it checks a liveness flag and a show counter before touching members.
 */
#include "ui/ConfirmBox.h"

#include <algorithm>

#include "ui/Button.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace ZYR {

ConfirmBox::ConfirmBox(IGraphicsAdapter& graphics_adapter)
    : graphics_adapter(graphics_adapter)
{
}

ConfirmBox::~ConfirmBox()
{
    *alive = false;
}

// Read when an answer arrives, so it may also be set after show().
void ConfirmBox::on_click(Callback value, long user1, long user2, long user3)
{
    callback = value;
    user[0] = user1;
    user[1] = user2;
    user[2] = user3;
}

void ConfirmBox::show(unsigned width, unsigned height)
{
    if (window) {
        // May run inside this window's own click dispatch: disposal waits for it.
        UI::Window::Handle<UI::Window> old = std::move(window);
        old->close();
    }
    // Wide enough for its longest line.
    for (const std::string& line : lines)
        width = std::max(width, static_cast<unsigned>(graphics_adapter.measure_string(line.c_str())) + 40);
    window.reset(new UI::Window(graphics_adapter, title, width, height));
    const int top = static_cast<int>(window->get_top_margin());
    const int w = static_cast<int>(width);
    // At least tall enough for the panel to hold every line above the buttons.
    const int h = std::max(static_cast<int>(height), 15 * static_cast<int>(lines.size()) + 52);
    // Five lines need 15 * 5 + 52 = 127 pixels: the panel ends at top + 92, the last label starts
    // at top + 75 and the buttons at top + 102.
    if (h > static_cast<int>(height))
        window->height(static_cast<unsigned>(h));
    panel = new UI::Panel(graphics_adapter, 10, top + 5, w - 20, h - 40);
    window->add_control(panel);
    const unsigned buttons_y = static_cast<unsigned>(top + h - 25);
    yes_button = new UI::Button(graphics_adapter, "Yes", static_cast<unsigned>(w / 2 - 70), buttons_y, 60);
    yes_button->on_click(on_yes_clicked, reinterpret_cast<long>(this), 0, 0);
    window->add_control(yes_button);
    no_button = new UI::Button(graphics_adapter, "No", static_cast<unsigned>(w / 2 + 10), buttons_y, 60);
    no_button->on_click(on_no_clicked, reinterpret_cast<long>(this), 0, 0);
    window->add_control(no_button);
    // The old pointers refer to the previous window's controls.
    labels.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* label =
            new UI::Label(graphics_adapter, lines[i], 20, static_cast<unsigned>(top + 15 + 15 * static_cast<int>(i)),
                          static_cast<unsigned>(w - 40));
        labels.push_back(label);
        window->add_control(label);
    }
    ++shows;
    window->show();
    shown = true;
}

// Does nothing once executeCallback() has cleared shown, so the callback must call this before it
// returns. The window object stays held afterwards, until the next show() replaces it.
void ConfirmBox::close()
{
    if (!shown)
        return;
    shown = false;
    if (window)
        window->close();
}

void ConfirmBox::executeCallback(bool yes)
{
    // Kept in locals because the callback may destroy the members. If it shows the box again,
    // shows goes from 3 to 4, say, and shown stays true for the new window.
    const unsigned shows_before = shows;
    const std::shared_ptr<bool> still_alive = alive;
    if (callback != nullptr)
        callback(yes, user[0], user[1], user[2]);
    // A callback that deleted the box, or showed it again, has the last word.
    if (*still_alive && shows == shows_before)
        shown = false;
}

int ConfirmBox::on_yes_clicked(long box, long, long)
{
    reinterpret_cast<ConfirmBox*>(box)->executeCallback(true);
    // Non-zero marks the click as consumed. The box may be gone by now, so nothing of it is read.
    return 1;
}

int ConfirmBox::on_no_clicked(long box, long, long)
{
    reinterpret_cast<ConfirmBox*>(box)->executeCallback(false);
    return 1;
}

bool ConfirmBox::is_visible() const
{
    return window && window->is_visible();
}

} // namespace ZYR
