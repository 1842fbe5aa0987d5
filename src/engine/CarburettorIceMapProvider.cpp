/*
 * Passes an upstream MAP through, reduced by carburettor ice, and stores it at each update for
 * readers, who get 0 before the first.
 */
#include "engine/CarburettorIceMapProvider.h"

#include <algorithm>

#include "engine/Carburettor.h"

namespace ZYR {

CarburettorIceMapProvider::CarburettorIceMapProvider(const Carburettor& carburettor, const IValueProvider& upstream)
    : mCarburettor(carburettor)
    , mUpstream(upstream)
{
}

CarburettorIceMapProvider::~CarburettorIceMapProvider() = default;

float CarburettorIceMapProvider::get_valueprovider_value() const
{
    return mMap;
}

void CarburettorIceMapProvider::update(float dt)
{
    const float ice = mCarburettor.get_icing_ratio();
    if (ice <= 0.0f) {
        mMap = mUpstream.get_valueprovider_value();
    } else if (ice >= 0.9f) {
        mMap = 0.0f;
    } else {
        const float k = std::min(dt, 1.0f);
        // Capping the step at 1 keeps a long frame from overshooting. Steady ice of 0.5 settles at
        // 0.5 + 0.5 * 0.5 = 0.75 of the MAP.
        mIceFreeRatio += (1.0f - ice - mIceFreeRatio) * k;
        mMap = mUpstream.get_valueprovider_value() * (0.5f + 0.5f * mIceFreeRatio);
    }
}

} // namespace ZYR
