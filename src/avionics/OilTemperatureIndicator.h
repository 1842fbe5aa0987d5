#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

class EngineConfiguration;
class OilSystem;

// The oil temperature of an engine, from its oil system, in degrees C; rests at the off value
// while unpowered.
class OilTemperatureIndicator : public PoweredIndicator
{
public:
    OilTemperatureIndicator(ISimAdapter& adapter, EngineConfiguration& engine);
    ~OilTemperatureIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    void set_default_off_value(float value);
    // Never below the off value.
    float get_value_c() const;
    // In degrees F, never below the same off value.
    float get_value_f() const;
    unsigned get_engine_number() const;

private:
    const OilSystem* mOilSystem;
    float mNeedle = 0.0f;
    float mOffValue = 0.0f;
};

} // namespace ZYR
