#pragma once

#include <vector>

#include "core/IUpdate.h"
#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IManifoldPressureProvider;

// The engine's fuel flow as the combustion sees it: at low manifold pressure a falling
// flow shows only after a delay of up to the given seconds.
class RetardedFuelFlow : public IUpdate, public IValueProvider
{
public:
    RetardedFuelFlow(const IValueProvider& flow, const IManifoldPressureProvider& map, unsigned seconds);
    ~RetardedFuelFlow() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

private:
    const IValueProvider& mFlow;
    const IManifoldPressureProvider& mMap;
    float mSampleRateHz = 10.0f;
    std::vector<float> mHistory;
    float mSinceSampleS = 0.0f;
    LinearInterpolation mDelayCurve;
};

} // namespace ZYR
