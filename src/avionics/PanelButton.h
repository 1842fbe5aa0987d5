#pragma once

namespace ZYR {

// A panel button as a mode of a panel unit sees it: pressed, released, or held since
// before the mode began, which the mode ignores until the button has been let go once.
class PanelButton
{
public:
    // Fed every frame; true on the frame the button is released after a press.
    bool set_pressed(bool pressed);
    // Adds dt to the press time while pressed; true while pressed.
    bool update(float dt);
    // Back to waiting for a release, with the press time at 0.
    void reset();
    // Pressed or still waiting for a release.
    bool is_pressed() const;
    // Pressed, then released.
    bool is_released() const;
    float get_press_time() const;

private:
    enum State : int {
        WAITING = -1,
        RELEASED = 0,
        PRESSED = 1
    };
    int mState = WAITING;
    float mPressTime = 0.0f;
};

} // namespace ZYR
