#pragma once

#include "engine/ProportionalDamage.h"

namespace ZYR {

// Torque above its start value, as the host reports it, wears the engine.
class HighTorqueDamage : public ProportionalDamage
{
public:
    HighTorqueDamage(const ISimAdapter& adapter, unsigned engine, float start, float limit, float time_constant_s);
    ~HighTorqueDamage() override;

protected:
    float get_reading() const override;

private:
    unsigned mEngine;
};

} // namespace ZYR
