#pragma once

#include "avionics/Indicator.h"

namespace ZYR {

// Vertical speed in feet per minute with a lagged needle and the static-source error.
// Every reading advances the one lagged needle, the copilot's too.
class VerticalSpeedIndicator : public Indicator
{
public:
    explicit VerticalSpeedIndicator(ISimAdapter& adapter);
    ~VerticalSpeedIndicator() override;

    void accept(ISystemVisitor& visitor) override;

    float get_value() const;
    float get_copilot_value() const;
    float get_lagged_value(float target) const;
    float get_static_source_value(float value) const;

private:
    mutable int mStaticSourceSign = 1;
    mutable bool mLastAlternateStatic = false;
    mutable float mLagged = 0.0f;
};

} // namespace ZYR
