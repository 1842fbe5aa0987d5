/*
 * Sets the largest ratio the engine may use, from the liquid share of its fuel. Engines turning
 * slowly, or within ten seconds of the first update, get the full ratio; otherwise a random draw
 * decides and a good result is held for a while. The pilot message does not depend on the draw.
 */
#include "engine/VaporLockBehavior.h"

#include <cstdio>

#include "helpers/Helpers.h"
#include "core/Random.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

VaporLockBehavior::VaporLockBehavior(const ISimAdapter& adapter, const Cylinders& cylinders,
                                     const FuelSystem& fuel_system)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mFuelSystem(fuel_system)
{
}

VaporLockBehavior::~VaporLockBehavior() = default;

void VaporLockBehavior::update(float)
{
    const float t = static_cast<float>(mSim.get_elapsed_time());
    const float omega = FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_tacrad,
                                                 static_cast<int>(mCylinders.get_engine_number()));
    const float limit = Helpers::rpm_to_rads(150.0f);
    // A negative time marks that no update has run yet.
    if (mFirstUpdateTime < 0.0f) {
        mFirstUpdateTime = t;
    }
    if (omega > limit && t < mFirstUpdateTime + 10.0f) {
        mMaxRatio = 1.0f;
        return;
    }
    if (omega < limit) {
        mMaxRatio = 1.0f;
        return;
    }
    // A held result lasts half a second; without the hold each update draws again.
    if (mHold && mLastDrawTime > t - 0.5f) {
        return;
    }
    mLastDrawTime = t;
    const float r = mFuelSystem.get_fuel_ratio();
    if (r > 0.99f) {
        mHold = true;
        return;
    }
    const float p = static_cast<float>(Random::draw() % 100) / 100.0f;
    // With a liquid share of 0.7, a p of 0.42 allows 0.7 and a p of 0.85 allows nothing.
    mMaxRatio = p < r ? r : 0.0f;
    // Ratios of 0.4 or less are not held, so a failed draw can be followed by a good one on the
    // next update.
    mHold = mMaxRatio > 0.4f;
}

float VaporLockBehavior::get_max_allowed_ratio() const
{
    return mMaxRatio;
}

bool VaporLockBehavior::is_vapor_locked() const
{
    // Between 0.8 and 0.99 the draws already take place, but no message is shown.
    return mFuelSystem.get_fuel_ratio() < 0.8f;
}

int VaporLockBehavior::get_message(char* buffer) const
{
    if (!is_vapor_locked()) {
        return 0;
    }
    return std::sprintf(buffer,
                        "Engine %u is experiencing a vapor lock. Set mixture cut off and run the electrical fuel pump "
                        "for at least 30 seconds.",
                        mCylinders.get_engine_number() + 1);
}

int VaporLockBehavior::get_message_type() const
{
    return 3;
}

} // namespace ZYR
