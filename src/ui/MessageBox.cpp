#include "ui/MessageBox.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/Label.h"

namespace ZYR {

MessageBox::MessageBox(IGraphicsAdapter& graphics_adapter)
    : graphics_adapter(graphics_adapter)
{
}

MessageBox::~MessageBox()
{
    close();
}

UI::Label* MessageBox::add_line(const std::string& text)
{
    lines.push_back(std::make_unique<UI::Label>(graphics_adapter, text, 15, 0, 100));
    return lines.back().get();
}

void MessageBox::ok_button(bool show, const std::string& caption)
{
    ok_shown = show;
    ok_caption = caption;
}

void MessageBox::on_close(std::function<void()> function)
{
    close_function = function ? std::move(function) : [] {};
    if (window)
        window->on_close(close_function);
}

void MessageBox::show(unsigned width, unsigned height, bool vr)
{
    if (window)
        return;
    // Wide enough for its longest line.
    for (const auto& line : lines)
        width = std::max(width, static_cast<unsigned>(line->measure_string() + 30));
    window.reset(new UI::Window(graphics_adapter, title, width, height));
    window->set_support_vr(vr);
    window->on_close(close_function);
    window->on_key([this](char, const IWindow::KeyFlag&, IWindow::VirtualKey key, int) {
        if (key != IWindow::VK_RETURN && key != IWindow::VK_ESCAPE)
            return IWindow::NOT_HANDLED;
        // The window goes away only once this key dispatch has returned.
        close();
        return IWindow::HANDLED;
    });
    const int top = static_cast<int>(window->get_top_margin());
    const int count = static_cast<int>(lines.size());
    // The size asked for is the least: the box grows downwards to hold every line and
    // the whole button (drawn 3 to 23 pixels below its place), keeping its width. A
    // title bar the window draws itself comes on top of its height.
    const int needed = 14 * count + (ok_shown ? 20 + 23 + 7 : 6);
    if (needed > static_cast<int>(height))
        window->height(static_cast<unsigned>(needed));
    for (int i = 0; i < count; ++i) {
        UI::Label* label = lines[static_cast<std::size_t>(i)].release();
        label->set_y(top + 14 * i);
        label->width(static_cast<int>(width) - 30);
        window->add_control(label);
    }
    lines.clear();
    if (ok_shown) {
        auto* ok = new UI::Button(graphics_adapter, ok_caption, width / 2 - 50,
                                  static_cast<unsigned>(top + 14 * count + 20), 100);
        ok->on_click(on_ok_clicked, reinterpret_cast<long>(this), 0, 0);
        window->add_control(ok);
    }
    window->show();
}

int MessageBox::on_ok_clicked(long box, long, long)
{
    // Closes the window only: the box keeps it until its owner calls close.
    auto* self = reinterpret_cast<MessageBox*>(box);
    if (self->window)
        self->window->close();
    return 1;
}

void MessageBox::close()
{
    if (!window)
        return;
    // Released first: the close function may close, show or delete this box.
    UI::Window::Handle<UI::Window> held = std::move(window);
    lines.clear();
    held->close();
}

bool MessageBox::is_visible() const
{
    return window && window->is_visible();
}

} // namespace ZYR
