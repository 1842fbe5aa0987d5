#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

class EngineConfiguration;
class FuelSystem;

// The fuel pressure of an engine, from its fuel system, in psi.
class FuelPressureIndicator : public PoweredIndicator
{
public:
    FuelPressureIndicator(ISimAdapter& adapter, EngineConfiguration& engine);
    ~FuelPressureIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    using PoweredIndicator::visit;
    // Keeps the last fuel system the engine passes on.
    void visit(FuelSystem& fuel) override;
    void update(float dt) override;

    float get_value() const;
    // The fuel system's engine; 0 without one.
    unsigned get_engine_number() const;

private:
    const FuelSystem* mFuel = nullptr;
    float mNeedle = 0.0f;
};

} // namespace ZYR
