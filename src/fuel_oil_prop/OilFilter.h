#pragma once

#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

// The oil filter of one engine: clean until its hours between changes are used up,
// then it clogs over a further 5 % of them and lowers the oil pressure shown.
class OilFilter : public System
{
public:
    OilFilter(ISimAdapter& adapter, unsigned engine);
    ~OilFilter() override;

    bool is_running() const override;

    float get_saturation_ratio() const;
    float get_pressure_ratio() const;

private:
    unsigned mEngineNumber;
    LinearInterpolation mPressureCurve;
};

} // namespace ZYR
