/*
 * Turns the host's fuel quantity into a slow, sloshing needle. On each unpaused frame update takes
 * off the unusable fuel, adds the slosh and eases the needle toward the result; get_value then
 * applies the instrument error. The real getters skip the needle and read the host directly.
 */
#include "avionics/FuelQuantityIndicator.h"

#include <algorithm>
#include <cmath>

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelQuantityIndicator::FuelQuantityIndicator(ISimAdapter& adapter, unsigned tank, unsigned dataref_number,
                                             float capacity_kg)
    : Indicator(adapter)
    , mSlosh(adapter)
    , mTank(tank)
    , mDatarefNumber(dataref_number)
    , mCapacity(capacity_kg)
{
    set_id(Helpers::format("indicator.fuelquantity[%u]", tank));
    set_max_error(5.0f);
    set_max_oscillation_amplitude(1.0f);
    set_name(Helpers::format("Fuel indicator #%u", tank + 1));
}

FuelQuantityIndicator::~FuelQuantityIndicator() = default;

void FuelQuantityIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool FuelQuantityIndicator::is_powered() const
{
    // Without a power source the gauge counts as powered.
    return mPower == nullptr || mPower->get_ratioprovider_value() > 0.0f;
}

float FuelQuantityIndicator::usable_kg() const
{
    // A capacity of 80 with 5 unusable leaves 75; more unusable than capacity gives 0.
    return std::max(0.0f, mCapacity - mUnusable);
}

void FuelQuantityIndicator::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    float quantity =
        is_powered() ? adapter.get_float(DataId::cockpit2_fuel_fuel_quantity, static_cast<int>(mTank)) : 0.0f;
    // NaN or infinity counts as an empty tank before it can reach the slosh or the needle.
    quantity = std::isfinite(quantity) ? quantity : 0.0f;
    mSlosh.set_liquid_quantity_ratio(mCapacity > 0.0f ? quantity / mCapacity : 0.0f);
    double value = quantity - mUnusable;
    if (mSloshOn) {
        mSlosh.set_g_factors(1.0f, 0.1f,
                             adapter.get_float(DataId::aircraft_overflow_acf_tank_x, static_cast<int>(mDatarefNumber)));
        mSlosh.update(dt);
        // At a slosh ratio of 1, 50 kg becomes a target of 60; a value of 0 gets nothing added.
        value += 0.2 * value * mSlosh.get_ratioprovider_value();
    }
    const float target = static_cast<float>(value);
    if (std::fabs(target - mNeedle) < 0.001f) {
        mNeedle = target;
    } else {
        // The rate grows with the tank index: for a gap of 10 kg and a dt of 0.1, tank 0 moves 0.5
        // kg and tank 1 moves 1 kg.
        mNeedle += static_cast<float>(mTank + 1) * (dt * (target - mNeedle)) * 0.5f;
    }
    mNeedle = std::min(usable_kg(), std::max(0.0f, mNeedle));
}

float FuelQuantityIndicator::get_value() const
{
    // Limited again because the error is applied after update has limited the needle.
    return std::min(usable_kg(), std::max(0.0f, get_value_with_error(mNeedle)));
}

float FuelQuantityIndicator::ratio_of(float kg) const
{
    const float usable = usable_kg();
    return usable > 0.0f ? std::min(1.0f, std::max(0.0f, kg / usable)) : 0.0f;
}

float FuelQuantityIndicator::get_ratio() const
{
    return ratio_of(get_value());
}

float FuelQuantityIndicator::get_real_value() const
{
    return is_powered() ? get_adapter().get_float(DataId::cockpit2_fuel_fuel_quantity, static_cast<int>(mTank)) : 0.0f;
}

float FuelQuantityIndicator::get_real_ratio() const
{
    return ratio_of(get_real_value());
}

void FuelQuantityIndicator::set_unusable_fuel_kg(float kg)
{
    mUnusable = kg;
}
void FuelQuantityIndicator::set_powersource(const IRatioProvider& power)
{
    // Only the address is kept, so the source must outlive the gauge.
    mPower = &power;
}
unsigned FuelQuantityIndicator::get_tank_number() const
{
    return mTank;
}
unsigned FuelQuantityIndicator::get_dataref_number() const
{
    return mDatarefNumber;
}
const LiquidWave& FuelQuantityIndicator::get_slosh() const
{
    return mSlosh;
}

} // namespace ZYR
