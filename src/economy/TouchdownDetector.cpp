/*
 * Reports a landing by comparing ground contact between successive update calls, so it relies on
 * being called once per frame.
 */
#include "economy/TouchdownDetector.h"

#include "host/ISimAdapter.h"

namespace ZYR {

TouchdownDetector::TouchdownDetector(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

TouchdownDetector::~TouchdownDetector() = default;

bool TouchdownDetector::update()
{
    const bool on_ground = mSimAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    // The first frame tells where the flight starts, not a landing.
    const bool touched = mKnown && on_ground && !mOnGround;
    if (touched) {
        mTouchdownFpm = mAirborneFpm;
    }
    // Stored after the touch test and only in the air, so the landing keeps the previous frame's
    // speed, not one read on the ground.
    if (!on_ground) {
        mAirborneFpm = mSimAdapter.get_float(DataId::flightmodel_position_vh_ind_fpm);
    }
    mOnGround = on_ground;
    mKnown = true;
    return touched;
}

float TouchdownDetector::get_touchdown_fpm() const
{
    return mTouchdownFpm;
}

} // namespace ZYR
