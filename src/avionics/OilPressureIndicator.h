#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

class EngineConfiguration;
class OilSystem;

// The oil pressure of an engine, from its oil system, in psi.
class OilPressureIndicator : public PoweredIndicator
{
public:
    OilPressureIndicator(ISimAdapter& adapter, EngineConfiguration& engine);
    ~OilPressureIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    // Never below 0.
    float get_value() const;
    unsigned get_engine_number() const;

private:
    const OilSystem* mOilSystem;
    float mNeedle = 0.0f;
};

} // namespace ZYR
