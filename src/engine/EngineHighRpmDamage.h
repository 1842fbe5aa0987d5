/*
 * Declares a damage with a yes or no condition, so it passes on no measure of how far the rpm
 * exceeds the limit.
 */
#pragma once

#include "engine/SteadyDamage.h"

namespace ZYR {

class Cylinders;

// Overspeed wears the engine.
class EngineHighRpmDamage : public SteadyDamage
{
public:
    EngineHighRpmDamage(const Cylinders& cylinders, const ISimAdapter& adapter, float rpm_limit, float time_constant_s);
    ~EngineHighRpmDamage() override;

protected:
    bool is_harmful() const override;

private:
    const Cylinders& mCylinders;
    float mRpmLimit;
};

} // namespace ZYR
