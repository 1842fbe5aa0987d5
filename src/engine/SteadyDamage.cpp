/*
 * Turns a condition judged by a subclass into a constant rate of wear, negative because it lowers
 * the status.
 */
#include "engine/SteadyDamage.h"

#include "core/system/SimulationState.h"

namespace ZYR {

SteadyDamage::SteadyDamage(const ISimAdapter& adapter, float time_constant_s, std::string description)
    : mAdapter(adapter)
    , mTimeConstantS(time_constant_s)
    , mDescription(std::move(description))
{
}

SteadyDamage::~SteadyDamage() = default;

const ISimAdapter& SteadyDamage::get_adapter() const
{
    return mAdapter;
}

double SteadyDamage::get_value_diff(float dt) const
{
    // The negated comparison also rejects a NaN time constant, which would pass a plain <= 0 test.
    if (!SimulationState::damages_act(mAdapter) || !(mTimeConstantS > 0.0f) || !is_harmful()) {
        return 0.0;
    }
    // With a time constant of 100 s, a 0.5 s step gives -0.005.
    return -dt / static_cast<double>(mTimeConstantS);
}

const char* SteadyDamage::get_description() const
{
    return mDescription.c_str();
}

} // namespace ZYR
