#pragma once
#include <string>

#include "ui/Window.h"

namespace ZYR {
namespace UI {

// A window that paints itself in ondraw, behind its controls.
class GraphicalWindow : public Window
{
public:
    // Size before title.
    GraphicalWindow(IGraphicsAdapter& graphics_adapter, unsigned width, unsigned height, const std::string& title,
                    const std::string& name);
    ~GraphicalWindow() override = default;
    void draw_gl() override;
    virtual void ondraw();

    const std::string& get_name() const { return name; }

private:
    std::string name;
};

} // namespace UI
} // namespace ZYR
