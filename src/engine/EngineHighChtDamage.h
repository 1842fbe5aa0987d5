/*
 * Declares a damage that supplies only the reading, while the thresholds go to the base class. The
 * cylinders are referenced, not owned, and must outlive it.
 */
#pragma once

#include "engine/ProportionalDamage.h"

namespace ZYR {

class Cylinders;

// Hot cylinder heads wear the engine.
class EngineHighChtDamage : public ProportionalDamage
{
public:
    EngineHighChtDamage(const ISimAdapter& adapter, const Cylinders& cylinders, float start_f, float limit_f,
                        float time_constant_s);
    ~EngineHighChtDamage() override;

protected:
    float get_reading() const override;

private:
    const Cylinders& mCylinders;
};

} // namespace ZYR
