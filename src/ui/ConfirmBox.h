#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace ZYR {

class IGraphicsAdapter;

namespace UI {
class Button;
class Label;
class Panel;
} // namespace UI

// A yes/no question. The answer callback decides what happens to the window:
// it is expected to call close.
class ConfirmBox
{
public:
    using Callback = void (*)(bool yes, long user1, long user2, long user3);

    explicit ConfirmBox(IGraphicsAdapter& graphics_adapter);
    virtual ~ConfirmBox();
    ConfirmBox(const ConfirmBox&) = delete;
    ConfirmBox& operator=(const ConfirmBox&) = delete;

    void add_line(const std::string& text) { lines.push_back(text); }
    void set_title(const std::string& text) { title = text; }
    void on_click(Callback callback, long user1, long user2, long user3);
    // Every show builds a new window in place of the one held.
    void show(unsigned width, unsigned height);
    void close();
    void executeCallback(bool yes);
    bool is_shown() const { return shown; }
    bool is_visible() const;

private:
    static int on_yes_clicked(long box, long, long);
    static int on_no_clicked(long box, long, long);

    bool shown = false;
    Callback callback = nullptr;
    long user[3] = {0, 0, 0};
    IGraphicsAdapter& graphics_adapter;
    std::string title;
    std::vector<std::string> lines;
    UI::Window::Handle<UI::Window> window;
    UI::Panel* panel = nullptr;
    UI::Button* yes_button = nullptr;
    UI::Button* no_button = nullptr;
    std::vector<UI::Label*> labels;
    // Counts the windows shown, so that an answer knows whether its callback showed the box again.
    unsigned shows = 0;
    // Cleared by the destructor, so that an answer knows whether its callback deleted the box.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace ZYR
