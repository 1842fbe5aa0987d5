/*
 * Calls an rpm above the limit harmful and leaves the rate of wear to SteadyDamage.
 */
#include "engine/EngineHighRpmDamage.h"

#include <string>

#include "engine/Cylinders.h"

namespace ZYR {

EngineHighRpmDamage::EngineHighRpmDamage(const Cylinders& cylinders, const ISimAdapter& adapter, float rpm_limit,
                                         float time_constant_s)
    : SteadyDamage(adapter, time_constant_s, std::string(cylinders.name()) + " high rpm Damage")
    , mCylinders(cylinders)
    , mRpmLimit(rpm_limit)
{
}

EngineHighRpmDamage::~EngineHighRpmDamage() = default;

bool EngineHighRpmDamage::is_harmful() const
{
    // Only the rpm is tested, not whether the engine is running; exactly the limit is harmless.
    return mCylinders.get_rpm() > mRpmLimit;
}

} // namespace ZYR
