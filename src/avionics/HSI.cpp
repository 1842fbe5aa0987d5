/*
 * Turns the gyro's state and the host's HSI indicators into a target of 0 or 1 for each flag, then
 * moves the stored ratios toward these targets. All three start at 1, so the flags are in view
 * until updates find a reason to hide them.
 */
#include "avionics/HSI.h"

#include <algorithm>

#include "airframe/IGyroDataSource.h"
#include "core/ISystemVisitor.h"
#include "helpers/Numbers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

HSI::HSI(ISimAdapter& adapter, const IGyroDataSource& gyro)
    : mAdapter(adapter)
    , mGyro(gyro)
{
}

HSI::~HSI() = default;

void HSI::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void HSI::update(float dt)
{
    float hdg = 1.0f;
    // The HDG flag hides when three things hold together: spin of at least 0.3, drift within 3
    // degrees either way, and a non-zero slaving value.
    if (mGyro.get_gyro_speed_ratio() >= 0.3f) {
        const float drift = mAdapter.get_float(DataId::cockpit_gyros_dg_drift_ele_deg);
        if (drift <= 3.0f && drift >= -3.0f) {
            hdg = mAdapter.get_int(DataId::cockpit_gyros_gyr_free_slaved, 0) != 0 ? 0.0f : 1.0f;
        }
    }
    const float nav =
        mAdapter.get_int(DataId::cockpit2_radios_indicators_hsi_display_horizontal_pilot) == 0 ? 1.0f : 0.0f;
    const float gs = mAdapter.get_int(DataId::cockpit2_radios_indicators_hsi_display_vertical_pilot) == 0 ? 1.0f : 0.0f;
    mHdgFlag = step(mHdgFlag, hdg, dt);
    mNavFlag = step(mNavFlag, nav, dt);
    mGsFlag = step(mGsFlag, gs, dt);
}

float HSI::step(float current, float target, float dt) const
{
    // A rising flag can pass its target: 0.9 with a dt of 0.05 s gives 1.4, which is cut to 1
    // here.
    return Helpers::limit_between(get_animated_value(current, target, dt), 0.0f, 1.0f);
}

float HSI::get_animated_value(float current, float target, float dt) const
{
    if (Helpers::float_eq(current, target)) {
        return current;
    }
    if (current > target) {
        return std::max(target, current - 10.0f * dt);
    }
    return current + 10.0f * dt;
}

float HSI::get_hdg_flag_ratio() const
{
    return mHdgFlag;
}

float HSI::get_nav_flag_ratio() const
{
    return mNavFlag;
}

float HSI::get_gs_flag_ratio() const
{
    return mGsFlag;
}

ISimAdapter& HSI::get_adapter() const
{
    return mAdapter;
}

} // namespace ZYR
