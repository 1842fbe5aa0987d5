#pragma once
#include <string>

#include "ui/Control.h"

namespace ZYR {

class ISimAdapter;
class IGraphicsImage;

namespace UI {

// A check box drawn from the toolkit's atlas, with its label on the right;
// toggles on release.
class Checkbox : public Control
{
public:
    using Callback = void (*)(long user1, long user2, long user3);
    static constexpr const char* ATLAS = "menu/paper.png";

    Checkbox(ISimAdapter& sim_adapter, const std::string& label, unsigned x, unsigned y);
    ~Checkbox() override = default;
    bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context) override;
    void draw_gl(const Window& window) override;

    bool checked() const { return is_checked; }
    void checked(bool value) { is_checked = value; }
    void on_click(Callback callback, long user1, long user2, long user3);

private:
    bool is_checked = false;
    IGraphicsImage* atlas;
    Callback click_callback = nullptr;
    long user[3] = {0, 0, 0};
};

} // namespace UI
} // namespace ZYR
