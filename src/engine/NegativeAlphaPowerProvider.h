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
    const Cylinders& m_cylinders;
    const Combustion& m_combustion;
    std::unique_ptr<LinearInterpolation> m_power_vs_alpha;
    std::unique_ptr<LinearInterpolation> m_factor_vs_rpm;
};

} // namespace ZYR
