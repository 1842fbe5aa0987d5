#include "avionics/FuelQuantityIndicator.h"

#include <algorithm>
#include <cmath>

#include "core/Helpers.h"
#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelQuantityIndicator::FuelQuantityIndicator(ISimAdapter& adapter, unsigned tank, unsigned dataref_number,
                                             float capacity_kg)
    : Indicator(adapter)
    , m_slosh(adapter)
    , m_tank(tank)
    , m_dataref_number(dataref_number)
    , m_capacity(capacity_kg)
{
    set_id(Helpers::format("indicator.fuelquantity[%u]", tank));
    set_max_error(5.0f);
    set_max_oscillation_amplitude(1.0f);
    set_name(Helpers::format("Fuel indicator #%u", tank + 1));
}

FuelQuantityIndicator::~FuelQuantityIndicator() = default;

void FuelQuantityIndicator::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

bool FuelQuantityIndicator::is_powered() const
{
    return m_power == nullptr || m_power->get_ratioprovider_value() > 0.0f;
}

float FuelQuantityIndicator::usable_kg() const { return std::max(0.0f, m_capacity - m_unusable); }

void FuelQuantityIndicator::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    float quantity = is_powered() ? adapter.get_float(DataId::cockpit2_fuel_fuel_quantity, static_cast<int>(m_tank))
                                  : 0.0f;
    quantity = std::isfinite(quantity) ? quantity : 0.0f;
    m_slosh.set_liquid_quantity_ratio(m_capacity > 0.0f ? quantity / m_capacity : 0.0f);
    double value = quantity - m_unusable;
    if (m_slosh_on) {
        m_slosh.set_g_factors(1.0f, 0.1f,
                              adapter.get_float(DataId::aircraft_overflow_acf_tank_x,
                                                static_cast<int>(m_dataref_number)));
        m_slosh.update(dt);
        value += 0.2 * value * m_slosh.get_ratioprovider_value();
    }
    const float target = static_cast<float>(value);
    if (std::fabs(target - m_needle) < 0.001f) {
        m_needle = target;
    } else {
        m_needle += static_cast<float>(m_tank + 1) * (dt * (target - m_needle)) * 0.5f;
    }
    m_needle = std::min(usable_kg(), std::max(0.0f, m_needle));
}

float FuelQuantityIndicator::get_value() const
{
    return std::min(usable_kg(), std::max(0.0f, get_value_with_error(m_needle)));
}

float FuelQuantityIndicator::ratio_of(float kg) const
{
    const float usable = usable_kg();
    return usable > 0.0f ? std::min(1.0f, std::max(0.0f, kg / usable)) : 0.0f;
}

float FuelQuantityIndicator::get_ratio() const { return ratio_of(get_value()); }

float FuelQuantityIndicator::get_real_value() const
{
    return is_powered() ? get_adapter().get_float(DataId::cockpit2_fuel_fuel_quantity, static_cast<int>(m_tank))
                        : 0.0f;
}

float FuelQuantityIndicator::get_real_ratio() const { return ratio_of(get_real_value()); }

void FuelQuantityIndicator::set_unusable_fuel_kg(float kg) { m_unusable = kg; }
void FuelQuantityIndicator::set_powersource(const IRatioProvider& power) { m_power = &power; }
unsigned FuelQuantityIndicator::get_tank_number() const { return m_tank; }
unsigned FuelQuantityIndicator::get_dataref_number() const { return m_dataref_number; }
const LiquidWave& FuelQuantityIndicator::get_slosh() const { return m_slosh; }

} // namespace ZYR
