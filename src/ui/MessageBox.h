#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace ZYR {

class IGraphicsAdapter;

namespace UI {
class Label;
}

// A notice: a titled window with lines of text and one button that closes it;
// Return and Escape close it too. Not modal: the owner learns of the closing
// through the close function.
class MessageBox
{
public:
    explicit MessageBox(IGraphicsAdapter& graphics_adapter);
    virtual ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // The box owns the label until show hands it to the window.
    UI::Label* add_line(const std::string& text);
    void set_title(const std::string& text) { title = text; }
    void ok_button(bool show, const std::string& caption);
    void on_close(std::function<void()> function);
    // Nothing while the box still holds a window, closed or not.
    void show(unsigned width, unsigned height, bool vr);
    // Closes and releases the window; the box can then be filled and shown again.
    void close();
    bool is_visible() const;
    bool holds_window() const { return window != nullptr; }

private:
    static int on_ok_clicked(long box, long, long);

    IGraphicsAdapter& graphics_adapter;
    UI::Window::Handle<UI::Window> window;
    std::string title;
    std::string ok_caption = "Understood";
    bool ok_shown = true;
    std::vector<std::unique_ptr<UI::Label>> lines;
    std::function<void()> close_function = [] {};
};

} // namespace ZYR
