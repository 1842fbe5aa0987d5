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
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_fuel_system(fuel_system)
{
}

VaporLockBehavior::~VaporLockBehavior() = default;

void VaporLockBehavior::update(float)
{
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    const float omega = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_tacrad,
                                                 static_cast<int>(m_cylinders.get_engine_number()));
    const float limit = Helpers::rpm_to_rads(150.0f);
    if (m_first_update_time < 0.0f) {
        m_first_update_time = t;
    }
    if (omega > limit && t < m_first_update_time + 10.0f) {
        m_max_ratio = 1.0f;
        return;
    }
    if (omega < limit) {
        m_max_ratio = 1.0f;
        return;
    }
    if (m_hold && m_last_draw_time > t - 0.5f) {
        return;
    }
    m_last_draw_time = t;
    const float r = m_fuel_system.get_fuel_ratio();
    if (r > 0.99f) {
        m_hold = true;
        return;
    }
    const float p = static_cast<float>(Random::draw() % 100) / 100.0f;
    m_max_ratio = p < r ? r : 0.0f;
    m_hold = m_max_ratio > 0.4f;
}

float VaporLockBehavior::get_max_allowed_ratio() const
{
    return m_max_ratio;
}

bool VaporLockBehavior::is_vapor_locked() const
{
    return m_fuel_system.get_fuel_ratio() < 0.8f;
}

int VaporLockBehavior::get_message(char* buffer) const
{
    if (!is_vapor_locked()) {
        return 0;
    }
    return std::sprintf(buffer,
                        "Engine %u is experiencing a vapor lock. Set mixture cut off and run the electrical fuel pump "
                        "for at least 30 seconds.",
                        m_cylinders.get_engine_number() + 1);
}

int VaporLockBehavior::get_message_type() const
{
    return 3;
}

} // namespace ZYR
