#pragma once

#include "avionics/Indicator.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

// Indicated airspeed with the alternate static source's and the sideslip's errors, in knots.
class AirspeedIndicator : public Indicator
{
public:
    explicit AirspeedIndicator(ISimAdapter& adapter);
    ~AirspeedIndicator() override;

    void accept(ISystemVisitor& visitor) override;

    float get_value() const;
    float get_copilot_value() const;
    float calculate_value(float ias) const;

private:
    float mAlternateStaticGain = 10.0f;
    LinearInterpolation mSideslipError;
};

} // namespace ZYR
