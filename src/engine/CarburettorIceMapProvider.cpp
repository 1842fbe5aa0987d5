#include "engine/CarburettorIceMapProvider.h"

#include <algorithm>

#include "engine/Carburettor.h"

namespace ZYR {

CarburettorIceMapProvider::CarburettorIceMapProvider(const Carburettor& carburettor, const IValueProvider& upstream)
    : m_carburettor(carburettor)
    , m_upstream(upstream)
{
}

CarburettorIceMapProvider::~CarburettorIceMapProvider() = default;

float CarburettorIceMapProvider::get_valueprovider_value() const
{
    return m_map;
}

void CarburettorIceMapProvider::update(float dt)
{
    const float ice = m_carburettor.get_icing_ratio();
    if (ice <= 0.0f) {
        m_map = m_upstream.get_valueprovider_value();
    } else if (ice >= 0.9f) {
        m_map = 0.0f;
    } else {
        const float k = std::min(dt, 1.0f);
        m_ice_free_ratio += (1.0f - ice - m_ice_free_ratio) * k;
        m_map = m_upstream.get_valueprovider_value() * (0.5f + 0.5f * m_ice_free_ratio);
    }
}

} // namespace ZYR
