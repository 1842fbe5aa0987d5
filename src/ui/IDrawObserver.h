#pragma once

namespace ZYR {
namespace UI {

class Control;
class Window;

// Told, frame by frame, which window and which of its controls is drawing, so
// that a layout check can tell whose texts the graphics adapter receives.
// Nothing in the plug-in sets one.
class IDrawObserver
{
public:
    // Before the window's own painting.
    virtual void window_begins(const Window& window) = 0;
    // Before a visible control draws.
    virtual void control_begins(const Window& window, const Control& control) = 0;
    // After the last control.
    virtual void window_ends(const Window& window) = 0;
    virtual ~IDrawObserver() = default;
};

} // namespace UI
} // namespace ZYR
