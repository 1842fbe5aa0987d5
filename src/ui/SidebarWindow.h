#pragma once
#include <string>

#include "core/IUpdate.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

// The side menu strip pinned to the left edge of the main screen: its icons
// slide in while the mouse is near and out again otherwise.
class SidebarWindow : public Window, public IUpdate
{
public:
    SidebarWindow(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width, unsigned height,
                  int vertical_offset);
    ~SidebarWindow() override = default;
    void draw_gl() override;
    void update(float dt) override;

    int get_slide() const { return slide; }

private:
    void shift(int dx);

    int slide = 0;
    int vertical_offset;
};

} // namespace UI
} // namespace ZYR
