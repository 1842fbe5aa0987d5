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
    const FuelPump& m_pump;
    float m_max_ratio;
    float m_ratio = 1.0f;
};

} // namespace ZYR
