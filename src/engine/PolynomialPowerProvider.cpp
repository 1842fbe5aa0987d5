#include "engine/PolynomialPowerProvider.h"

#include <algorithm>

#include "core/IManifoldPressureProvider.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PolynomialPowerProvider::PolynomialPowerProvider(ISimAdapter& adapter, const IManifoldPressureProvider& map,
                                                 const IRpmProvider& rpm, unsigned engine_number)
    : PowerProvider(adapter)
    , m_map_provider(map)
    , m_rpm_provider(rpm)
    , m_engine_number(engine_number)
{
}

PolynomialPowerProvider::~PolynomialPowerProvider() = default;

void PolynomialPowerProvider::interpolate_polynomial_hp(float rpm, Points hp_vs_map)
{
    const auto at = std::upper_bound(m_rpm_keys.begin(), m_rpm_keys.end(), rpm);
    if (at != m_rpm_keys.begin() && *(at - 1) == rpm) {
        Log::log("Cannot insert the poly at the proper index!\n");
        return;
    }
    const auto index = at - m_rpm_keys.begin();
    m_rpm_keys.insert(at, rpm);
    m_hp_vs_map.insert(m_hp_vs_map.begin() + index,
                       std::unique_ptr<LinearInterpolation>(new LinearInterpolation(std::move(hp_vs_map))));
}

void PolynomialPowerProvider::update(float)
{
    const ISimAdapter& sim = get_adapter();
    const float rpm = m_rpm_provider.get_rpm();
    const float map = FiniteValues::or_fallback(m_map_provider.get_map(), 0.0f);
    if (m_rpm_keys.empty() || sim.is_sim_paused()) {
        return;
    }
    if (sim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(m_engine_number)) == 0) {
        m_value = 0.0f;
        return;
    }
    float hp;
    if (rpm <= m_rpm_keys.front()) {
        hp = m_hp_vs_map.front()->get_y_value(map);
    } else if (rpm >= m_rpm_keys.back()) {
        hp = m_hp_vs_map.back()->get_y_value(map);
    } else {
        // The first key above rpm; a key equal to rpm uses its own curve.
        const std::size_t upper =
            static_cast<std::size_t>(std::upper_bound(m_rpm_keys.begin(), m_rpm_keys.end(), rpm) - m_rpm_keys.begin());
        const std::size_t lower = upper - 1;
        const float k0 = m_rpm_keys[lower];
        const float k1 = m_rpm_keys[upper];
        const float h0 = m_hp_vs_map[lower]->get_y_value(map);
        const float h1 = m_hp_vs_map[upper]->get_y_value(map);
        hp = h0 + (h1 - h0) * (rpm - k0) / (k1 - k0);
    }
    m_value = FiniteValues::or_fallback(hp * 745.7f, 0.0f);
}

float PolynomialPowerProvider::get_valueprovider_value() const
{
    return m_value;
}

} // namespace ZYR
