#include "engine/EngineCrankValueFuelBoost.h"

#include "engine/FirstOrderLag.h"
#include "engine/ICombustionDataProvider.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelSystem.h"

namespace ZYR {

EngineCrankValueFuelBoost::EngineCrankValueFuelBoost(const Starter& starter, const IMixtureDataProvider& mixture,
                                                     const FuelSystem& fuel_system,
                                                     const ICombustionDataProvider& combustion, float min_kgs,
                                                     float max_kgs)
    : m_starter(starter)
    , m_mixture(mixture)
    , m_fuel_system(fuel_system)
    , m_combustion(combustion)
    , m_min_kgs(min_kgs)
    , m_max_kgs(max_kgs)
{
}

EngineCrankValueFuelBoost::~EngineCrankValueFuelBoost() = default;

float EngineCrankValueFuelBoost::get_target_ff() const
{
    if (!m_starter.is_running() || !(m_fuel_system.get_fuel_pressure_psi() > 0.0f)) {
        return 0.0f;
    }
    const float m = m_mixture.get_commanded_mixture_ratio();
    const float flow = m_min_kgs + m * (m_max_kgs - m_min_kgs);
    if (m_allow_flooding && m >= 0.2f) {
        return flow;
    }
    if (!(m_combustion.get_backfire_ratio() > 0.0f) && m_combustion.get_sparkling_zone_ratio() < 0.6f) {
        return flow;
    }
    return 0.0f;
}

void EngineCrankValueFuelBoost::update(float dt)
{
    m_value = FirstOrderLag::step(m_value, get_target_ff(), dt, 0.25f, 4.0f);
}

float EngineCrankValueFuelBoost::get_valueprovider_value() const { return m_value; }
void EngineCrankValueFuelBoost::set_allow_flooding(bool allow) { m_allow_flooding = allow; }

} // namespace ZYR
