/*
 * Turns the share of cylinders too far lean of peak into a pulsing power ratio. Each update()
 * counts them from the Egt records and advances one timer, and the getter returns the last result,
 * which is held during a pause.
 */
#include "engine/LopPowerRatioProvider.h"

#include <algorithm>

#include "engine/Egt.h"
#include "engine/EngineTurning.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LopPowerRatioProvider::LopPowerRatioProvider(const ISimAdapter& adapter, const Egt& egt)
    : mSimAdapter(adapter)
    , mEgt(egt)
{
}

LopPowerRatioProvider::~LopPowerRatioProvider() = default;

void LopPowerRatioProvider::set_limit_egt(float limit_f)
{
    mLimitEgt = limit_f;
}

float LopPowerRatioProvider::get_ratioprovider_value() const
{
    return mRatio;
}

void LopPowerRatioProvider::update(float dt)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    const std::vector<Egt::EgtData>& records = mEgt.get_egt_data();
    if (!EngineTurning::is_running_above_400_rpm(mSimAdapter, mEgt.get_engine_number()) || records.empty()) {
        mRatio = 1.0f;
        return;
    }
    unsigned lean = 0;
    for (const Egt::EgtData& record : records) {
        if (record.diff_from_peak_f < mLimitEgt) {
            ++lean;
        }
    }
    const float good = std::min(1.0f, std::max(0.0f, 1.0f - static_cast<float>(lean) / records.size()));
    if (lean == 0) {
        mRatio = 1.0f;
        return;
    }
    const float u = 0.2f * good;
    // With 2 of 6 cylinders lean, good is 0.667 and u is 0.133. The timer runs from 0.133 down to
    // -0.133: one frame at 0.667, then 1.0 while it is positive, then 0.5 until it starts over.
    // With all cylinders lean both are 0, and the ratio settles at 0.
    if (mPulseTimer <= -u) {
        mPulseTimer = u;
        mRatio = good;
        return;
    }
    mPulseTimer -= dt;
    mRatio = mPulseTimer > 0.0f ? 1.0f : 0.75f * good;
}

} // namespace ZYR
