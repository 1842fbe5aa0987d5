/*
 * Keeps a press visible for at least one frame: press and release with no frame between leave the
 * ratio at 1 until frame_done, while a later release clears it at once.
 */
#include "avionics/PanelPress.h"

namespace ZYR {

void PanelPress::press()
{
    mRatio = 1.0f;
    mSeen = false;
    mReleasePending = false;
}

void PanelPress::release()
{
    if (mSeen) {
        mRatio = 0.0f;
    } else {
        mReleasePending = true;
    }
}

void PanelPress::frame_done()
{
    mSeen = true;
    if (mReleasePending) {
        mRatio = 0.0f;
        mReleasePending = false;
    }
}

float PanelPress::get_ratio() const
{
    return mRatio;
}

bool PanelPress::is_down() const
{
    return mRatio > 0.5f;
}

} // namespace ZYR
