/*
 * Turns a button level fed each frame into press and release events with a held time. set_pressed
 * moves the state and update adds the time. The last press time stays readable after the release,
 * until the next press or a reset.
 */
#include "avionics/PanelButton.h"

namespace ZYR {

bool PanelButton::set_pressed(bool pressed)
{
    switch (mState) {
        case WAITING:
            if (!pressed) {
                mState = RELEASED;
            }
            // Letting go of a button held from before is not reported as a release.
            return false;
        case RELEASED:
            if (pressed) {
                mPressTime = 0.0f;
                mState = PRESSED;
            }
            return false;
        default:
            if (!pressed) {
                mState = RELEASED;
                return true;
            }
            return false;
    }
}

bool PanelButton::update(float dt)
{
    if (mState != PRESSED) {
        return false;
    }
    mPressTime += dt;
    return true;
}

void PanelButton::reset()
{
    mState = WAITING;
    mPressTime = 0.0f;
}

bool PanelButton::is_pressed() const
{
    return mState != RELEASED;
}

bool PanelButton::is_released() const
{
    return mState == RELEASED;
}

float PanelButton::get_press_time() const
{
    return mPressTime;
}

} // namespace ZYR
