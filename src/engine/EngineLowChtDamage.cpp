/*
 * Computes wear from two factors, cold heads and high power, multiplied so that either one at zero
 * stops it. It keeps no timer: each call uses the readings of that moment.
 */
#include "engine/EngineLowChtDamage.h"

#include "core/system/SimulationState.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"

namespace ZYR {

EngineLowChtDamage::EngineLowChtDamage(const ISimAdapter& adapter, const Cylinders& cylinders,
                                       const PowerManager& power, float limit_f)
    : mAdapter(adapter)
    , mCylinders(cylinders)
    , mPower(power)
    , mChtCurve({{0.0f, 1.0f}, {limit_f, 0.0f}})
    , mPowerCurve({{0.65f, 0.0f}, {0.9f, 1.0f}})
    , mDescription(std::string(cylinders.name()) + " low CHT Damage")
{
}

EngineLowChtDamage::~EngineLowChtDamage() = default;

double EngineLowChtDamage::get_value_diff(float dt) const
{
    if (!SimulationState::damages_act(mAdapter)) {
        return 0.0;
    }
    // At most 1 is lost per hour when both factors are 1. With a limit of 200 °F, heads at 100 °F
    // give 0.5 and a power ratio of 0.775 gives 0.5, so the loss is 0.25 per hour.
    const double diff = -dt / 3600.0 * mChtCurve.get_y_value(mCylinders.get_cht_f()) *
        mPowerCurve.get_y_value(mPower.get_current_power_ratio());
    return FiniteValues::or_fallback(diff, 0.0);
}

const char* EngineLowChtDamage::get_description() const
{
    return mDescription.c_str();
}

} // namespace ZYR
