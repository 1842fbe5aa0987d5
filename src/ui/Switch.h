#pragma once
#include <string>
#include <vector>

#include "host/Color.h"
#include "ui/Control.h"

namespace ZYR {
namespace UI {

// A row of equal segments, one per option; a press selects one.
class Switch : public Control
{
public:
    using Callback = void (*)(long user1, long user2, long user3);

    Switch(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width);
    ~Switch() override = default;
    bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context) override;
    void draw_gl(const Window& window) override;

    void add_option(const std::string& option);
    // An index that is no option's is ignored.
    void set_selected_index(unsigned index);
    unsigned get_selected_index() const { return selected; }
    void on_value_change(Callback callback, long user1, long user2, long user3);
    int segment_width() const { return widest + 10; }

private:
    std::vector<std::string> options;
    std::vector<int> caption_widths;
    int widest = 0;
    unsigned selected = 0;
    Color segment_color = Color::buttonBackgroundGray;
    Color selected_color = Color::buttonBackgroundBlue;
    Color caption_color = Color(255, 255, 255);
    Callback change_callback = nullptr;
    long user[3] = {0, 0, 0};
};

} // namespace UI
} // namespace ZYR
