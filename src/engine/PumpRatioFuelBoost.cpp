#include "engine/PumpRatioFuelBoost.h"

#include "engine/FirstOrderLag.h"
#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

PumpRatioFuelBoost::PumpRatioFuelBoost(const FuelPump& pump, float max_ratio)
    : m_pump(pump)
    , m_max_ratio(max_ratio)
{
}

PumpRatioFuelBoost::~PumpRatioFuelBoost() = default;

void PumpRatioFuelBoost::update(float dt)
{
    const float target = 1.0f + m_pump.get_flow_ratio() * (m_max_ratio - 1.0f);
    m_ratio = FirstOrderLag::step(m_ratio, target, dt, 1.0f, 1.0f);
}

float PumpRatioFuelBoost::get_ratioprovider_value() const { return m_ratio; }

} // namespace ZYR
