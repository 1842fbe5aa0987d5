#pragma once

#include "avionics/PoweredIndicator.h"

namespace ZYR {

class Cylinders;
class EngineConfiguration;

// The cylinder-head temperature of an engine, from its cylinders, in degrees C.
class CHTIndicator : public PoweredIndicator
{
public:
    CHTIndicator(ISimAdapter& adapter, EngineConfiguration& engine);
    ~CHTIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    // Never below 0.
    float get_value_c() const;
    // Not limited.
    float get_value_f() const;
    unsigned get_engine_number() const;

private:
    const Cylinders* mCylinders;
    float mNeedle = 0.0f;
};

} // namespace ZYR
