/*
 * Watches for the change from air to ground and derives the sink rate from the last two heights.
 * The result waits until consume_data() takes it, and a later landing overwrites one not yet
 * taken.
 */
#include "airframe/TouchDownDataProvider.h"

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const float kMinAirborneS = 20.0f;
// Just above the minimum, so the timer stops growing once it has passed the test.
const float kAirborneCapS = 21.0f;

} // namespace

TouchDownDataProvider::TouchDownDataProvider(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

TouchDownDataProvider::~TouchDownDataProvider() = default;

void TouchDownDataProvider::update(float dt)
{
    if (mSimAdapter.is_sim_paused() || dt <= 0.0f) {
        return;
    }
    const bool on = mSimAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    const float height = Helpers::m_to_ft(mSimAdapter.get_float(DataId::flightmodel_position_y_agl));
    // Must come before the timer is reset below, or no landing would qualify. From 2.0 ft to 1.9
    // ft in 0.02 s gives -0.1 / 0.02 * 60 = -300 ft/min.
    if (mAirborneTime >= kMinAirborneS && on && !mWasOnGround && mPreviousHeightFt > 0.0f) {
        mRateFpm = (height - mPreviousHeightFt) / dt * 60.0f;
    }
    if (on) {
        mAirborneTime = 0.0f;
    } else if (mAirborneTime < kAirborneCapS) {
        mAirborneTime += dt;
    }
    mPreviousHeightFt = height;
    mWasOnGround = on;
}

bool TouchDownDataProvider::is_data_available() const
{
    // Zero doubles as "nothing measured", so a landing without any descent is not reported.
    return mRateFpm < 0.0f;
}

float TouchDownDataProvider::consume_data()
{
    const float rate = mRateFpm;
    mRateFpm = 0.0f;
    return rate;
}

} // namespace ZYR
