#pragma once

#include <memory>
#include <vector>

#include "core/LinearInterpolation.h"
#include "engine/PowerProvider.h"

namespace ZYR {

class IManifoldPressureProvider;
class IRpmProvider;

// Best power from a table of hp-over-MAP curves, one per rpm key, blended between keys.
class PolynomialPowerProvider : public PowerProvider
{
public:
    PolynomialPowerProvider(ISimAdapter& adapter, const IManifoldPressureProvider& map, const IRpmProvider& rpm,
                            unsigned engine_number);
    ~PolynomialPowerProvider() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

    // Files the curve under the rpm key; a key filed already is logged and the curve dropped.
    void interpolate_polynomial_hp(float rpm, Points hp_vs_map);

private:
    const IManifoldPressureProvider& mMapProvider;
    const IRpmProvider& mRpmProvider;
    unsigned mEngineNumber;
    float mValue = 0.0f;
    std::vector<float> mRpmKeys;
    std::vector<std::unique_ptr<LinearInterpolation>> mHpVsMap;
};

} // namespace ZYR
