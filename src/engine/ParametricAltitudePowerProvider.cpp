/*
 * Computes an engine's power as the output of an rpm and manifold pressure table times the product
 * of registered ratios. Each update advances the owned table provider first and reads it
 * afterwards, so the product rests on the same step's power; the getter only returns the stored
 * result. The altitude ratio is built separately and enters the product only if a caller registers
 * it as a multiplier.
 */
#include "engine/ParametricAltitudePowerProvider.h"

#include "core/LambdaRatioProvider.h"
#include "engine/FiniteValues.h"
#include "engine/PressureAltitude.h"

namespace ZYR {

ParametricAltitudePowerProvider::ParametricAltitudePowerProvider(ISimAdapter& adapter,
                                                                 const IManifoldPressureProvider& map,
                                                                 const IRpmProvider& rpm, unsigned engine_number)
    : PowerProvider(adapter)
    , mPolynomial(adapter, map, rpm, engine_number)
{
}

ParametricAltitudePowerProvider::~ParametricAltitudePowerProvider() = default;

void ParametricAltitudePowerProvider::update(float dt)
{
    mPolynomial.update(dt);
    float value = mPolynomial.get_valueprovider_value();
    for (const IRatioProvider* multiplier : mMultipliers) {
        value *= multiplier->get_ratioprovider_value();
    }
    mValue = FiniteValues::or_fallback(value, 0.0f);
}

float ParametricAltitudePowerProvider::get_valueprovider_value() const
{
    return mValue;
}

PolynomialPowerProvider& ParametricAltitudePowerProvider::get_polynomial_power_provider()
{
    return mPolynomial;
}

void ParametricAltitudePowerProvider::add_power_multiplier_ratioprovider(const IRatioProvider& multiplier)
{
    // Only the address is kept, so the multiplier must outlive this object; one registered twice
    // is applied twice.
    mMultipliers.push_back(&multiplier);
}

void ParametricAltitudePowerProvider::set_pressure_altitude_power_coefficient(float k)
{
    const ISimAdapter& sim = get_adapter();
    // With k = -0.03 at 5000 ft the lambda gives 1 + 5000 x -0.03 / 1000 = 0.85. Another call
    // destroys the earlier ratio, so a pointer fetched before it must not be used any more.
    mAltitudeCoefficientRatio.reset(
        new LambdaRatioProvider([&sim, k] { return 1.0f + PressureAltitude::feet(sim) * k / 1000.0f; }));
}

const IRatioProvider* ParametricAltitudePowerProvider::get_pressure_altitude_power_coefficient() const
{
    return mAltitudeCoefficientRatio.get();
}

} // namespace ZYR
