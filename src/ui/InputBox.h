#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace ZYR {

class IGraphicsAdapter;

namespace UI {
class TextBox;
}

// A text prompt: lines of text, an edit field and OK / Cancel. The callback
// decides, for both buttons, whether the box closes. On Linux a Paste button
// fills the field from the desktop clipboard.
class InputBox
{
public:
    using PlainCallback = bool (*)(bool ok, const char* text, void* data);
    using Callback = std::function<bool(bool ok, const std::string& text)>;

    explicit InputBox(IGraphicsAdapter& graphics_adapter);
    virtual ~InputBox();
    InputBox(const InputBox&) = delete;
    InputBox& operator=(const InputBox&) = delete;

    void add_line(const std::string& text) { lines.push_back(text); }
    void set_title(const std::string& text) { title = text; }
    void set_text(const std::string& text) { initial_text = text; }
    // The plain callback wins when both are set.
    void set_callback(PlainCallback callback, void* data);
    void set_callback(Callback callback);
    // Nothing while the box holds a window, closed or not.
    void show(unsigned width, unsigned height);
    // True when the box closed.
    bool execute_callback(bool ok);
    void close();
    // Fills the field from the desktop clipboard where the build has one.
    void paste();
    static int on_paste_clicked(long box, long, long);

    bool is_visible() const;
    bool holds_window() const { return window != nullptr; }
    // The edit field while the box holds a window, else null.
    UI::TextBox* get_text_box() const { return window ? text_box : nullptr; }

private:
    static int on_ok_clicked(long box, long, long);
    static int on_cancel_clicked(long box, long, long);
    void close_window();

    UI::Window::Handle<UI::Window> window;
    UI::TextBox* text_box = nullptr;
    IGraphicsAdapter& graphics_adapter;
    std::string title;
    std::string initial_text;
    std::vector<std::string> lines;
    PlainCallback plain_callback = nullptr;
    void* plain_data = nullptr;
    Callback function_callback;
    // Cleared by the destructor, so that an answer knows whether its callback deleted the box.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace ZYR
