#pragma once

#include "avionics/GTX330CountUpStrategy.h"

namespace ZYR {

// Page 2: the flight timer, a stopwatch that starts itself at lift-off and stops at touchdown.
class GTX330FlightTimeStrategy : public GTX330CountUpStrategy
{
public:
    GTX330FlightTimeStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font);
    ~GTX330FlightTimeStrategy() override;

    void update(float dt) override;

private:
    bool mWasOnGround = true;
};

} // namespace ZYR
