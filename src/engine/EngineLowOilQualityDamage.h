/*
 * Declares a damage that depends on the oil system alone. That system is referenced, not owned, so
 * it must outlive this object.
 */
#pragma once

#include "engine/SteadyDamage.h"

namespace ZYR {

class OilSystem;

// Running on worn-out oil wears the engine.
class EngineLowOilQualityDamage : public SteadyDamage
{
public:
    EngineLowOilQualityDamage(const OilSystem& oil, const ISimAdapter& adapter, float quality_limit,
                              float time_constant_s);
    ~EngineLowOilQualityDamage() override;

protected:
    bool is_harmful() const override;

private:
    const OilSystem& mOil;
    float mQualityLimit;
};

} // namespace ZYR
