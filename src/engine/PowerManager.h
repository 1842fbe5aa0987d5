/*
 * Collects value, ratio and status providers for one engine and turns them into power and torque
 * at each update. The add methods fill the lists that the updates read, and the getters report the
 * last update that ran to its end, or zero before the first. Providers belong to the caller; only
 * the two stop-torque curves are owned.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IRatioProvider;
class IRpmProvider;
class ISimAdapter;
class IStatusProvider;
class IValueProvider;

// Forms the power of one piston engine each frame, best power from its providers,
// real power from mixture, ignition and condition, and, while the host's engine is
// overridden, drives it with the torque.
class PowerManager : public IUpdate, public IActivated, public ISystemVisitable
{
public:
    PowerManager(ISimAdapter& adapter, const IRpmProvider& rpm, unsigned engine_number, float rated_hp);
    ~PowerManager() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;

    // Best-power values are summed before the best-power ratios multiply them. The real-power
    // lists act on that result afterwards, so the best-power getters do not reflect them.
    void add_best_power_value_provider(const IValueProvider& provider);
    void add_best_power_ratio_provider(const IRatioProvider& provider);
    void add_real_power_value_provider(const IValueProvider& provider);
    void add_real_power_ratio_provider(const IRatioProvider& provider);
    // Applied after the division by shaft speed and only while real power is non-zero, so reported
    // power does not contain these ratios.
    void add_torque_ratio_provider(const IRatioProvider& provider);
    void add_status_provider(const IStatusProvider& provider);
    void set_stoptorque(Points points);
    void set_limit_low_rpm_power(bool limit);

    float get_current_power_hp() const;
    float get_current_best_power_hp() const;
    float get_current_power_ratio() const;
    float get_current_best_power_ratio() const;
    // The torque handed to the host last, N m.
    float get_torque() const;
    unsigned get_engine_number() const;

private:
    float spin_down_hold(float rpm, float dt) const;

    ISimAdapter& mAdapter;
    const IRpmProvider& mRpmProvider;
    unsigned mEngineNumber;
    std::vector<const IValueProvider*> mBestPowerValues;
    std::vector<const IRatioProvider*> mBestPowerRatios;
    std::vector<const IValueProvider*> mRealPowerValues;
    std::vector<const IRatioProvider*> mRealPowerRatios;
    std::vector<const IRatioProvider*> mTorqueRatios;
    std::vector<const IStatusProvider*> mStatusProviders;
    std::unique_ptr<LinearInterpolation> mStopTorque;
    LinearInterpolation mStopTorqueIasFactor;
    // Base of the 105 % ceiling on real power and of both power ratios, which read 0 when it is
    // zero.
    float mRatedPowerW;
    float mBestPowerRatio = 0.0f;
    float mBestPowerW = 0.0f;
    float mPowerW = 0.0f;
    // State as well as output: the next update damps or steps from it.
    float mTorque = 0.0f;
    double mReferenceTorque;
    // Seconds of completed updates, no longer counted from 3 on; enabling and disabling do not
    // reset it.
    float mSettleTimer = 0.0f;
    float mLastRpm = 0.0f;
    bool mLimitLowRpmPower = true;
};

} // namespace ZYR
