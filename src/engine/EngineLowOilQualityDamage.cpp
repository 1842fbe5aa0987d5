/*
 * Reports harm while the oil system is running with its quality under a limit, leaving the rate to
 * SteadyDamage.
 */
#include "engine/EngineLowOilQualityDamage.h"

#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"

namespace ZYR {

EngineLowOilQualityDamage::EngineLowOilQualityDamage(const OilSystem& oil, const ISimAdapter& adapter,
                                                     float quality_limit, float time_constant_s)
    : SteadyDamage(adapter, time_constant_s,
                   Helpers::format("Engine %u low oil quality Damage", oil.get_engine_number() + 1))
    , mOil(oil)
    , mQualityLimit(quality_limit)
{
}

EngineLowOilQualityDamage::~EngineLowOilQualityDamage() = default;

bool EngineLowOilQualityDamage::is_harmful() const
{
    // The running state is asked of the oil system itself, so no cylinders are needed; old oil in
    // a stopped engine does no harm.
    return mOil.is_running() && mOil.get_quality() < mQualityLimit;
}

} // namespace ZYR
