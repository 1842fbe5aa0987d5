/*
 * Keeps a history of flow samples, newest first, and returns the larger of the live flow and one
 * past sample, picked further back as manifold pressure falls. A rising flow therefore passes at
 * once, while a falling one lingers.
 */
#include "engine/RetardedFuelFlow.h"

#include <algorithm>
#include <cmath>

#include "core/IManifoldPressureProvider.h"
#include "engine/FiniteValues.h"

namespace ZYR {

namespace {

// At least one sample, so that no delay still reads a history.
std::size_t history_length(unsigned seconds)
{
    return std::max<std::size_t>(1, static_cast<std::size_t>(seconds) * 10);
}

} // namespace

// With 3 seconds there are 30 samples: index 29 at pressure 10, 0 at 17, and 14.5, cut to 14, at
// 13.5.
RetardedFuelFlow::RetardedFuelFlow(const IValueProvider& flow, const IManifoldPressureProvider& map, unsigned seconds)
    : mFlow(flow)
    , mMap(map)
    , mHistory(history_length(seconds), 0.0f)
    , mDelayCurve({{10.0f, static_cast<float>(history_length(seconds) - 1)}, {17.0f, 0.0f}})
{
}

RetardedFuelFlow::~RetardedFuelFlow() = default;

void RetardedFuelFlow::update(float dt)
{
    mSinceSampleS += dt;
    if (mSinceSampleS > 1.0f / mSampleRateHz) {
        mSinceSampleS = 0.0f;
        // Moves each sample one place older; the oldest wraps round to index 0, where the next
        // line overwrites it.
        std::rotate(mHistory.rbegin(), mHistory.rbegin() + 1, mHistory.rend());
        mHistory[0] = FiniteValues::or_fallback(mFlow.get_valueprovider_value(), 0.0f);
    }
}

float RetardedFuelFlow::get_valueprovider_value() const
{
    const float index = mDelayCurve.get_y_value(FiniteValues::or_fallback(mMap.get_map(), 0.0f));
    const std::size_t i = std::min(mHistory.size() - 1, static_cast<std::size_t>(std::max(0.0f, index)));
    return std::max(mFlow.get_valueprovider_value(), mHistory[i]);
}

} // namespace ZYR
