/*
 * Turns the registered power sources of one engine into best power, then real power, then a shaft
 * torque written to the host. An update works in fixed stages: sum, low-rpm cap and ratios for
 * best power; added values, ratios, status factors and a ceiling for real power; then torque.
 * Torque and rpm carry over between updates, because the spin-down branch and the damping of rises
 * work from them. Paused, in replay or without the engine override, update returns before touching
 * any state. Providers are held as bare pointers and must outlive this object.
 */
#include "engine/PowerManager.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "core/IStatusProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The default stop curve opposes rotation in either sense: -60 at 100 rpm, 60 at -100. The
// reference torque is rated power over the angular speed at maximum rpm, so 200 hp at 2700 rpm
// gives 149140 W / 282.74 rad/s, about 527 N m. The maximum is read once, here, so the rpm
// provider must already know it and it must not be zero.
PowerManager::PowerManager(ISimAdapter& adapter, const IRpmProvider& rpm, unsigned engine_number, float rated_hp)
    : mAdapter(adapter)
    , mRpmProvider(rpm)
    , mEngineNumber(engine_number)
    , mStopTorque(new LinearInterpolation({{-2000.0f, 800.0f},
                                           {-500.0f, 200.0f},
                                           {-100.0f, 60.0f},
                                           {-10.0f, 10.0f},
                                           {0.0f, 0.0f},
                                           {10.0f, -10.0f},
                                           {100.0f, -60.0f},
                                           {500.0f, -200.0f},
                                           {2000.0f, -800.0f}}))
    , mStopTorqueIasFactor({{0.0f, 0.2f}, {50.0f, 1.0f}})
    , mRatedPowerW(Helpers::hp_to_watts(rated_hp))
    , mReferenceTorque(static_cast<double>(rated_hp) * 745.7 /
                       (static_cast<double>(rpm.get_max_rpm()) / 60.0 * 2.0 * 3.14159265358979323846))
{
}

PowerManager::~PowerManager() = default;

void PowerManager::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PowerManager::on_enable()
{
    mAdapter.set_float(DataId::aircraft2_engine_max_power_limited_watts, 5000.0f);
}

void PowerManager::on_disable() {}

void PowerManager::update(float dt)
{
    if (mAdapter.is_sim_paused() || mAdapter.get_int(DataId::operation_prefs_replay_mode) >= 1 ||
        mAdapter.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    float rpm = mRpmProvider.get_rpm();
    float best = 0.0f;
    for (const IValueProvider* provider : mBestPowerValues) {
        best += FiniteValues::or_fallback(provider->get_valueprovider_value(), 0.0f);
    }
    if (mLimitLowRpmPower) {
        // At 50 rpm a best power of 12000 W becomes 8000. The cap comes before the ratios, so a
        // ratio above 1 can still lift the result past it.
        if (rpm < 10.0f && best > 7000.0f) {
            best = 7000.0f;
        } else if (rpm < 100.0f && best > 8000.0f) {
            best = 8000.0f;
        } else if (rpm < 300.0f && best > 9000.0f) {
            best = 9000.0f;
        }
    }
    for (const IRatioProvider* ratio : mBestPowerRatios) {
        best *= ratio->get_ratioprovider_value();
    }
    best = FiniteValues::or_fallback(best, 0.0f);
    mBestPowerW = best;
    mBestPowerRatio = mRatedPowerW != 0.0f ? mBestPowerW / mRatedPowerW : 0.0f;

    float power = best;
    for (const IValueProvider* provider : mRealPowerValues) {
        // Added ahead of the real-power ratios, which therefore scale these values too; a source
        // that costs power has to report a negative value.
        power += FiniteValues::or_fallback(provider->get_valueprovider_value(), 0.0f);
    }
    for (const IRatioProvider* ratio : mRealPowerRatios) {
        power *= ratio->get_ratioprovider_value();
    }
    for (const IStatusProvider* status : mStatusProviders) {
        // A status of 1 leaves the power whole and 0 still leaves 70 %. Several multiply: two at 0
        // leave 0.49.
        power *= 0.7f + 0.3f * status->get_status();
    }
    power = FiniteValues::or_fallback(power, 0.0f);
    // Only the upper side is capped; negative power passes and becomes a braking torque.
    if (static_cast<double>(power) > 1.05 * static_cast<double>(mRatedPowerW)) {
        power = static_cast<float>(1.05 * static_cast<double>(mRatedPowerW));
    }
    mPowerW = power;

    float torque;
    if (power != 0.0f) {
        // Keeps the divisor away from zero and positive. The raised rpm is also what the damping
        // below and mLastRpm see.
        rpm = std::max(rpm, 1.0f);
        torque = power / Helpers::rpm_to_rads(rpm);
        for (const IRatioProvider* ratio : mTorqueRatios) {
            torque *= ratio->get_ratioprovider_value();
        }
    } else if (mAdapter.get_int(DataId::cockpit2_engine_actuators_prop_mode, static_cast<int>(mEngineNumber)) != 0) {
        const float ias = FiniteValues::host_float(mAdapter, DataId::flightmodel_position_indicated_airspeed);
        // On the default curve 100 rpm gives -60; at zero airspeed the factor 0.2 leaves -12, and
        // at 50 the full value acts.
        torque = mStopTorque->get_y_value(rpm) * mStopTorqueIasFactor.get_y_value(ias);
    } else {
        torque = spin_down_hold(rpm, dt);
    }
    // Stored only after spin_down_hold has run, which needs the preceding rpm; stored earlier, its
    // rate would come out as zero.
    mLastRpm = rpm;
    if (mSettleTimer < 3.0f) {
        mSettleTimer += std::max(dt, 0.0f);
    }
    if (static_cast<double>(torque) > 1.1 * mReferenceTorque) {
        torque = static_cast<float>(1.1 * mReferenceTorque);
    }
    const float k = std::min(dt, 1.0f);
    // Only rises below 100 rpm are damped; falls act at once. At 10 rpm, with dt 0.02, going from
    // 0 towards 100 gives 0.02 x 100 x 0.15 = 0.3. As k stops at 1, a long step covers at most 15
    // % of the gap.
    if (torque > mTorque && rpm >= 0.0f && rpm <= 20.0f) {
        torque = mTorque + k * (torque - mTorque) * 0.15f;
    } else if (torque > mTorque && rpm > 20.0f && rpm < 100.0f) {
        torque = mTorque + k * (torque - mTorque) * 0.08f;
    }
    // A non-finite result keeps the preceding torque, so it cannot spread into later updates
    // through mTorque.
    mTorque = FiniteValues::or_fallback(torque, mTorque);
    mAdapter.set_float(DataId::flightmodel_engine_engn_trq, static_cast<int>(mEngineNumber), mTorque);
}

// Nudges the last torque so that rpm falls at a chosen rate: 300 rpm per second from 100 rpm up,
// and rpm per second equal to the rpm itself below that. At 600 rpm, down from 610 in 0.02 s, the
// rate is -500, below -300, so the torque rises by 10. Until over 2 s of updates have run, or at
// standstill, it returns a tiny constant instead.
float PowerManager::spin_down_hold(float rpm, float dt) const
{
    if (mSettleTimer <= 2.0f || std::fabs(rpm) <= 1e-16f) {
        return 0.001f;
    }
    // Without time there is no rate: the torque stays.
    if (!(dt > 0.0f)) {
        return mTorque;
    }
    const float rate = (rpm - mLastRpm) / dt;
    const float limit = rpm < 100.0f ? -rpm : -300.0f;
    const float step = std::fabs(rpm) > 0.1f ? 10.0f : 0.1f;
    float torque;
    if (rate < limit) {
        torque = mTorque + step;
    } else if (rate > limit) {
        torque = mTorque - step;
    } else {
        torque = 0.001f;
    }
    if (rpm < 0.1f) {
        torque += 2.0f;
    }
    return torque;
}

void PowerManager::add_best_power_value_provider(const IValueProvider& provider)
{
    mBestPowerValues.push_back(&provider);
}
void PowerManager::add_best_power_ratio_provider(const IRatioProvider& provider)
{
    mBestPowerRatios.push_back(&provider);
}
void PowerManager::add_real_power_value_provider(const IValueProvider& provider)
{
    mRealPowerValues.push_back(&provider);
}
void PowerManager::add_real_power_ratio_provider(const IRatioProvider& provider)
{
    mRealPowerRatios.push_back(&provider);
}
void PowerManager::add_torque_ratio_provider(const IRatioProvider& provider)
{
    mTorqueRatios.push_back(&provider);
}
void PowerManager::add_status_provider(const IStatusProvider& provider)
{
    mStatusProviders.push_back(&provider);
}

void PowerManager::set_stoptorque(Points points)
{
    // Replaces the default curve. Braking needs negative torque at positive rpm.
    mStopTorque.reset(new LinearInterpolation(std::move(points)));
}

void PowerManager::set_limit_low_rpm_power(bool limit)
{
    mLimitLowRpmPower = limit;
}
float PowerManager::get_current_power_hp() const
{
    return mPowerW / 745.7f;
}
float PowerManager::get_current_best_power_hp() const
{
    return mBestPowerW / 745.7f;
}
float PowerManager::get_current_power_ratio() const
{
    return mRatedPowerW != 0.0f ? mPowerW / mRatedPowerW : 0.0f;
}
float PowerManager::get_current_best_power_ratio() const
{
    return mBestPowerRatio;
}
float PowerManager::get_torque() const
{
    return mTorque;
}
unsigned PowerManager::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
