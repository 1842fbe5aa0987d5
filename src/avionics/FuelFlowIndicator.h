#pragma once

#include "avionics/PoweredIndicator.h"
#include "avionics/PoweredMeanNeedle.h"

namespace ZYR {

// The fuel flow of one engine in kg/s, over the mean of the last 20 frames.
class FuelFlowIndicator : public PoweredIndicator
{
public:
    FuelFlowIndicator(ISimAdapter& adapter, unsigned engine);
    ~FuelFlowIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    float get_value() const;
    unsigned get_engine_number() const;

private:
    unsigned mEngine;
    PoweredMeanNeedle mNeedle;
};

} // namespace ZYR
