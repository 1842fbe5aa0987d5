/*
 * Turns a reading supplied by the derived class into a status change for one time step. Nothing is
 * stored between calls; the caller applies the change, which is zero or, for positive dt, a loss.
 */
#include "engine/ProportionalDamage.h"

#include "core/system/SimulationState.h"
#include "engine/FiniteValues.h"

namespace ZYR {

ProportionalDamage::ProportionalDamage(const ISimAdapter& adapter, float start, float limit, float time_constant_s,
                                       std::string description)
    : mAdapter(adapter)
    , mStart(start)
    , mLimit(limit)
    , mTimeConstantS(time_constant_s)
    , mDescription(std::move(description))
{
}

ProportionalDamage::~ProportionalDamage() = default;

const ISimAdapter& ProportionalDamage::get_adapter() const
{
    return mAdapter;
}

double ProportionalDamage::get_value_diff(float dt) const
{
    // The negated test also rejects a NaN time constant, and keeps zero out of the division.
    if (!SimulationState::damages_act(mAdapter) || !(mTimeConstantS > 0.0f)) {
        return 0.0;
    }
    const float reading = get_reading();
    if (!(reading > mStart)) {
        return 0.0;
    }
    // A limit at or below the start leaves the full rate above the start.
    const double excess = mLimit > mStart ? (reading - mStart) / static_cast<double>(mLimit - mStart) : 1.0;
    // Start 100, limit 120 and reading 110 give an excess of 0.5; over 0.1 s with a constant of 60
    // s the change is about -0.00083.
    return FiniteValues::or_fallback(-dt / static_cast<double>(mTimeConstantS) * excess, 0.0);
}

const char* ProportionalDamage::get_description() const
{
    return mDescription.c_str();
}

} // namespace ZYR
