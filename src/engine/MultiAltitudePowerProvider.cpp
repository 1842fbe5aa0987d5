#include "engine/MultiAltitudePowerProvider.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "engine/PressureAltitude.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MultiAltitudePowerProvider::MultiAltitudePowerProvider(ISimAdapter& adapter)
    : PowerProvider(adapter)
{
}

MultiAltitudePowerProvider::~MultiAltitudePowerProvider() = default;

PolynomialPowerProvider* MultiAltitudePowerProvider::add_polynomial_power_provider(
    float altitude_ft, const IManifoldPressureProvider& map, const IRpmProvider& rpm, unsigned engine_number)
{
    std::unique_ptr<PolynomialPowerProvider> provider(
        new PolynomialPowerProvider(get_adapter(), map, rpm, engine_number));
    PolynomialPowerProvider* result = provider.get();
    const auto at = std::upper_bound(m_altitude_keys.begin(), m_altitude_keys.end(), altitude_ft);
    if (at != m_altitude_keys.begin() && *(at - 1) == altitude_ft) {
        Log::log("Cannot insert the power provider at the proper index!\n");
        m_unfiled.push_back(std::move(provider));
        return result;
    }
    const auto index = at - m_altitude_keys.begin();
    m_altitude_keys.insert(at, altitude_ft);
    m_providers.insert(m_providers.begin() + index, std::move(provider));
    return result;
}

void MultiAltitudePowerProvider::update(float dt)
{
    if (m_providers.empty() || get_adapter().is_sim_paused()) {
        return;
    }
    const float pa = PressureAltitude::feet(get_adapter());
    if (pa <= m_altitude_keys.front()) {
        m_providers.front()->update(dt);
        m_value = m_providers.front()->get_valueprovider_value();
        return;
    }
    if (pa >= m_altitude_keys.back()) {
        m_providers.back()->update(dt);
        m_value = m_providers.back()->get_valueprovider_value();
        return;
    }
    // A key equal to pa uses its own table.
    const std::size_t upper = static_cast<std::size_t>(
        std::upper_bound(m_altitude_keys.begin(), m_altitude_keys.end(), pa) - m_altitude_keys.begin());
    const std::size_t lower = upper - 1;
    m_providers[lower]->update(dt);
    if (m_altitude_keys[lower] == pa) {
        m_value = m_providers[lower]->get_valueprovider_value();
        return;
    }
    m_providers[upper]->update(dt);
    const float v0 = m_providers[lower]->get_valueprovider_value();
    const float v1 = m_providers[upper]->get_valueprovider_value();
    const float a0 = m_altitude_keys[lower];
    const float a1 = m_altitude_keys[upper];
    m_value = FiniteValues::or_fallback(v0 + (v1 - v0) * (pa - a0) / (a1 - a0), 0.0f);
}

float MultiAltitudePowerProvider::get_valueprovider_value() const
{
    return m_value;
}

} // namespace ZYR
