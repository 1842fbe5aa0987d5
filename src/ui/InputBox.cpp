/*
 * Builds the prompt's window on show and brings the answer back to the owner. Title, lines and
 * initial text are only read while the window is built, so they have to be set before show. OK and
 * Cancel both end in execute_callback, which asks the plain callback, or else the function one,
 * and closes the window when the answer is accepted.
 */
#include "ui/InputBox.h"

#include <algorithm>

#include "ui/Button.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

#if defined(__linux__)
#include "helpers/Helpers.h"
#include "platform/linux/Clipboard.h"
#endif

namespace ZYR {

InputBox::InputBox(IGraphicsAdapter& graphics_adapter)
    : graphics_adapter(graphics_adapter)
{
}

InputBox::~InputBox()
{
    *alive = false;
    if (window && !window->closed())
        window->close();
}

void InputBox::set_callback(PlainCallback callback, void* data)
{
    plain_callback = callback;
    plain_data = data;
}

void InputBox::set_callback(Callback callback)
{
    function_callback = std::move(callback);
}

void InputBox::show(unsigned width, unsigned height)
{
    if (window)
        return;
    // Wide enough for its longest line.
    for (const std::string& line : lines)
        width = std::max(width, static_cast<unsigned>(graphics_adapter.measure_string(line.c_str())) + 30);
    window.reset(new UI::Window(graphics_adapter, title, width, height));
    const int top = static_cast<int>(window->get_top_margin());
    const int w = static_cast<int>(width);
    const int count = static_cast<int>(lines.size());
    // At least tall enough for the buttons to sit below the field and the Paste button.
    const int h = std::max(static_cast<int>(height), top + 16 * count + 57);
    // The top margin is known only once the window exists, so the height is corrected afterwards.
    // With two lines and a margin of 20 the minimum is 20 + 32 + 57 = 109: a requested 80 is
    // raised, 150 stays.
    if (h > static_cast<int>(height))
        window->height(static_cast<unsigned>(h));
    for (int i = 0; i < count; ++i) {
        window->add_control(new UI::Label(graphics_adapter, lines[static_cast<std::size_t>(i)], 15,
                                          static_cast<unsigned>(top + 16 * i), static_cast<unsigned>(w - 30)));
    }
    const int free_line = top + 16 * count;
    // Starting at 15 and w - 140 wide, the field ends at w - 125, which leaves 15 pixels before
    // the Paste button at w - 110.
    text_box = new UI::TextBox(graphics_adapter, *window, initial_text, 15, static_cast<unsigned>(free_line + 14),
                               static_cast<unsigned>(w - 140));
    window->add_control(text_box);
#if defined(__linux__)
    auto* paste_button = new UI::Button(graphics_adapter, "Paste", static_cast<unsigned>(w - 110),
                                        static_cast<unsigned>(free_line + 8), 100);
    paste_button->on_click(on_paste_clicked, reinterpret_cast<long>(this), 0, 0);
    window->add_control(paste_button);
#endif
    // 25 above the bottom edge, not 20: a button is drawn 3 to 23 pixels below its place,
    // and at 20 its lower edge would be cut off by the window's.
    const unsigned buttons_y = static_cast<unsigned>(h - 25);
    // The pair is centred with a gap of 20: in a width of 300, OK spans 40 to 140 and Cancel 160
    // to 260.
    auto* ok = new UI::Button(graphics_adapter, "OK", static_cast<unsigned>(w / 2 - 110), buttons_y, 100);
    ok->on_click(on_ok_clicked, reinterpret_cast<long>(this), 0, 0);
    window->add_control(ok);
    auto* cancel = new UI::Button(graphics_adapter, "Cancel", static_cast<unsigned>(w / 2 + 10), buttons_y, 100);
    cancel->on_click(on_cancel_clicked, reinterpret_cast<long>(this), 0, 0);
    window->add_control(cancel);
    window->show();
}

void InputBox::close_window()
{
    if (window)
        window->close();
}

bool InputBox::execute_callback(bool ok)
{
    // Read before the callback runs, because the callback may delete the box and its field.
    const std::string text = text_box != nullptr && window ? text_box->text() : initial_text;
    // This copy keeps the flag readable after the box is gone. Once it reads false, no member may
    // be touched.
    const std::shared_ptr<bool> still_alive = alive;
    if (plain_callback != nullptr) {
        const bool accepted = plain_callback(ok, text.c_str(), plain_data);
        if (!*still_alive)
            return accepted;
        // A refused answer keeps the window and the callback, so the user can correct the text and
        // answer again.
        if (!accepted)
            return false;
        plain_callback = nullptr;
        close_window();
        return true;
    }
    if (function_callback) {
        // Called through a copy, so the callable stays alive while it runs even if the box is
        // deleted.
        const Callback function = function_callback;
        const bool accepted = function(ok, text);
        if (!*still_alive)
            return accepted;
        if (!accepted)
            return false;
        close_window();
        return true;
    }
    close_window();
    return false;
}

// Closes without asking for an answer; the plain callback is dropped uncalled.
void InputBox::close()
{
    plain_callback = nullptr;
    close_window();
}

bool InputBox::is_visible() const
{
    return window && window->is_visible();
}

int InputBox::on_ok_clicked(long box, long, long)
{
    reinterpret_cast<InputBox*>(box)->execute_callback(true);
    return 1;
}

int InputBox::on_cancel_clicked(long box, long, long)
{
    reinterpret_cast<InputBox*>(box)->execute_callback(false);
    return 1;
}

int InputBox::on_paste_clicked(long box, long, long)
{
#if defined(__linux__)
    auto* self = reinterpret_cast<InputBox*>(box);
    std::string text = Clipboard::get_text();
    Helpers::trim(text);
    // Text that is empty after trimming leaves the field as it was.
    if (!text.empty() && self->window && self->text_box != nullptr)
        self->text_box->text(text);
#else
    (void)box;
#endif
    return 0;
}

void InputBox::paste()
{
    on_paste_clicked(reinterpret_cast<long>(this), 0, 0);
}

} // namespace ZYR
