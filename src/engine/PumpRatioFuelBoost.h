#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class FuelPump;

// A fuel-flow factor from an electric pump's flow ratio.
class PumpRatioFuelBoost : public IUpdate, public IRatioProvider
{
public:
    PumpRatioFuelBoost(const FuelPump& pump, float max_ratio);
    ~PumpRatioFuelBoost() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;

private:
    const FuelPump& mPump;
    float mMaxRatio;
    float mRatio = 1.0f;
};

} // namespace ZYR
