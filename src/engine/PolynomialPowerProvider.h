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
    const IManifoldPressureProvider& m_map_provider;
    const IRpmProvider& m_rpm_provider;
    unsigned m_engine_number;
    float m_value = 0.0f;
    std::vector<float> m_rpm_keys;
    std::vector<std::unique_ptr<LinearInterpolation>> m_hp_vs_map;
};

} // namespace ZYR
