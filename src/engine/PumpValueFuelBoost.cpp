#include "engine/PumpValueFuelBoost.h"

#include "engine/FiniteValues.h"
#include "engine/FirstOrderLag.h"
#include "fuel_oil_prop/FuelPump.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PumpValueFuelBoost::PumpValueFuelBoost(const ISimAdapter& adapter, const FuelPump& pump,
                                       const IMixtureDataProvider& mixture)
    : m_sim(adapter)
    , m_pump(pump)
    , m_mixture(mixture)
{
}

PumpValueFuelBoost::~PumpValueFuelBoost() = default;

float PumpValueFuelBoost::get_target_ff() const
{
    if (!m_pump.is_running()) {
        return 0.0f;
    }
    const int p = static_cast<int>(m_pump.number());
    if (m_engine_off_only && m_sim.get_int(DataId::flightmodel_engine_engn_running, p) != 0) {
        return 0.0f;
    }
    const float thr = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_thro, p);
    return (m_a + m_b * thr) * m_pump.get_requested_fuelflow();
}

void PumpValueFuelBoost::update(float dt)
{
    if (m_sim.is_sim_paused()) {
        return;
    }
    const float target = get_target_ff();
    m_value = FirstOrderLag::step(m_value, target, dt, 0.25f, target > m_value ? 1.0f : 4.0f);
}

float PumpValueFuelBoost::get_valueprovider_value() const { return m_value; }
void PumpValueFuelBoost::with_engine_off_only(bool off_only) { m_engine_off_only = off_only; }

void PumpValueFuelBoost::set_min_max_ff_ratios(float a, float b)
{
    m_a = a;
    m_b = b;
}

} // namespace ZYR
