#pragma once

#include "avionics/Indicator.h"
#include "core/LowPassFilter.h"

namespace ZYR {

// The engine speed of one engine in rpm: the mean of the last 10 host values, paused or not.
class RPMIndicator : public Indicator
{
public:
    RPMIndicator(ISimAdapter& adapter, unsigned engine);
    ~RPMIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    float get_value() const;
    unsigned get_engine_number() const;

private:
    unsigned mEngine;
    LowPassFilter mMean;
};

} // namespace ZYR
