#pragma once

#include "avionics/Indicator.h"

namespace ZYR {

class IRatioProvider;

// A gauge with an optional power source: unpowered while one is set and reads 0 or less.
class PoweredIndicator : public Indicator
{
public:
    explicit PoweredIndicator(ISimAdapter& adapter);
    ~PoweredIndicator() override;

    void set_power_source(const IRatioProvider& power);
    bool is_powered() const;

protected:
    // needle + dt x (target - needle) x rate, in double precision.
    static float approach(float needle, float target, float dt, float rate);

private:
    const IRatioProvider* mPower = nullptr;
};

} // namespace ZYR
