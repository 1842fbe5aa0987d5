#pragma once

#include <memory>

#include "core/LinearInterpolation.h"
#include "engine/PowerProvider.h"

namespace ZYR {

class Combustion;
class Cylinders;

// Power lost at a negative angle of attack, a real-power value (negative watts).
class NegativeAlphaPowerProvider : public PowerProvider
{
public:
    NegativeAlphaPowerProvider(ISimAdapter& adapter, const Cylinders& cylinders, const Combustion& combustion);
    ~NegativeAlphaPowerProvider() override;

    float get_valueprovider_value() const override;

    void interpolate_alpha_linear(Points power_vs_alpha);
    void interpolate_rpm_linear(Points factor_vs_rpm);

private:
    const Cylinders& mCylinders;
    const Combustion& mCombustion;
    std::unique_ptr<LinearInterpolation> mPowerVsAlpha;
    std::unique_ptr<LinearInterpolation> mFactorVsRpm;
};

} // namespace ZYR
