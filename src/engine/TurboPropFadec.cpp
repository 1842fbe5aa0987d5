/*
 * Computes a throttle use for one turboprop on each unpaused update and writes it to the host.
 * Thrust vectoring comes first, then a cut at low propeller speed; otherwise torque and ITT limits
 * take precedence over following an N1 target. The throttle override is taken in on_enable and
 * given back in on_disable. The last result is kept because the limiters reduce it step by step.
 */
#include "engine/TurboPropFadec.h"

#include <algorithm>

#include "core/GeneralSettings.h"
#include "engine/FiniteValues.h"
#include "engine/ITT.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TurboPropFadec::TurboPropFadec(ISimAdapter& adapter, const ITT& itt, const GeneralSettings& settings)
    : mAdapter(adapter)
    , mItt(itt)
    , mSettings(settings)
    , mAirN1Curve({{0.0f, 64.0f}, {1.0f, 100.0f}})
    , mGroundN1Curve({{0.0f, 64.0f}, {0.3f, 64.0f}, {1.0f, 100.0f}})
    , mGroundBetaN1Curve({{0.0f, 64.0f}, {0.6f, 64.0f}, {1.0f, 100.0f}})
{
}

TurboPropFadec::~TurboPropFadec() = default;

void TurboPropFadec::on_enable()
{
    mAdapter.set_int(DataId::operation_override_override_throttles, 1);
}

void TurboPropFadec::on_disable()
{
    mAdapter.set_int(DataId::operation_override_override_throttles, 0);
}

void TurboPropFadec::set_itt_limit_c(float limit_c, ITTLimiterType type)
{
    mIttLimitC = limit_c;
    mIttLimiterType = type;
}

void TurboPropFadec::set_torque_limit_lbs(float limit)
{
    mTorqueLimit = limit;
}

float TurboPropFadec::get_throttle_use() const
{
    return mThrottleUse;
}

bool TurboPropFadec::itt_limited() const
{
    // The setting is consulted only for LIMIT_BY_SETTING; NEVER_LIMIT fails both tests.
    return mIttLimiterType == ALWAYS_LIMIT ||
        (mIttLimiterType == LIMIT_BY_SETTING && mSettings.get_setting(SettingsId::itt_limiter));
}

void TurboPropFadec::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const int engine = static_cast<int>(mItt.get_engine_number());
    const bool on_ground = mAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    const bool beta = mAdapter.get_int(DataId::cockpit2_annunciators_beta, engine) != 0;
    const float lever = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_thro, engine);
    const float prop_rpm = Helpers::rads_to_rpm(
        FiniteValues::host_float(mAdapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, engine));
    const float vector_ratio = FiniteValues::host_float(mAdapter, DataId::cockpit2_controls_thrust_vector_ratio);

    // A vector ratio above 0.01 becomes the throttle use directly, bypassing the N1 target and
    // both limits.
    if (vector_ratio > 0.01f) {
        mThrottleUse = vector_ratio;
    } else if (prop_rpm <= 950.0f) {
        mThrottleUse = 0.0f;
    } else {
        const float torque = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_trq, engine);
        // A lever at 0.5 asks for 82 % N1 in the air, about 74.3 % on the ground and 64 % on the
        // ground in beta, where the curve stays flat up to 0.6.
        const LinearInterpolation& curve = on_ground ? (beta ? mGroundBetaN1Curve : mGroundN1Curve) : mAirN1Curve;
        const float target_pct = curve.get_y_value(lever);
        const float itt_c = mItt.get_itt_c();
        // A limit of zero or less turns torque limiting off. When torque and ITT are both too
        // high, only the torque cut is applied in that update.
        if (mTorqueLimit > 0.0f && torque > mTorqueLimit) {
            // An excess of 100 with dt 0.02 takes 0.002 off the throttle use.
            mThrottleUse = std::max(0.0f, mThrottleUse - (torque - mTorqueLimit) * dt * 0.001f);
        } else if (itt_limited() && itt_c > mIttLimitC) {
            // Per frame, not per second.
            mThrottleUse = std::max(0.0f, mThrottleUse - (itt_c - mIttLimitC) * 0.001f);
        } else {
            const float n1_pct = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_n1, engine);
            // The step is a rate per second: N1 10 points too low gives 0.2, while 5 points or
            // more too high gives at most a fall of 0.1. The rise has no such bound here.
            const float step = std::max(-0.1f, (target_pct - n1_pct) / 50.0f);
            const float use = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_thro_use, engine);
            // Following starts from the host's current throttle use, not from mThrottleUse, which
            // the limiters count down.
            mThrottleUse = Helpers::limit_between(use + step * dt, 0.0f, 1.0f);
        }
    }
    mThrottleUse = FiniteValues::or_fallback(mThrottleUse, 0.0f);
    mAdapter.set_float(DataId::flightmodel_engine_engn_thro_use, engine, mThrottleUse);
}

} // namespace ZYR
