#pragma once

#include <memory>
#include <vector>

#include "engine/PolynomialPowerProvider.h"

namespace ZYR {

class IRatioProvider;

// One power table times multiplier ratios (altitude, supercharging and the like).
class ParametricAltitudePowerProvider : public PowerProvider
{
public:
    ParametricAltitudePowerProvider(ISimAdapter& adapter, const IManifoldPressureProvider& map, const IRpmProvider& rpm,
                                    unsigned engine_number);
    ~ParametricAltitudePowerProvider() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

    PolynomialPowerProvider& get_polynomial_power_provider();
    void add_power_multiplier_ratioprovider(const IRatioProvider& multiplier);
    // Kept as 1 + pressure altitude x k / 1000; not part of the value.
    void set_pressure_altitude_power_coefficient(float k);
    const IRatioProvider* get_pressure_altitude_power_coefficient() const;

private:
    PolynomialPowerProvider mPolynomial;
    std::vector<const IRatioProvider*> mMultipliers;
    std::unique_ptr<IRatioProvider> mAltitudeCoefficientRatio;
    float mValue = 0.0f;
};

} // namespace ZYR
