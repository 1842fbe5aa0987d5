/*
 * Feeds the cylinder head temperature in °F to ProportionalDamage, which receives the start, limit
 * and time constant.
 */
#include "engine/EngineHighChtDamage.h"

#include <string>

#include "engine/Cylinders.h"

namespace ZYR {

EngineHighChtDamage::EngineHighChtDamage(const ISimAdapter& adapter, const Cylinders& cylinders, float start_f,
                                         float limit_f, float time_constant_s)
    : ProportionalDamage(adapter, start_f, limit_f, time_constant_s, std::string(cylinders.name()) + " high CHT Damage")
    , mCylinders(cylinders)
{
}

EngineHighChtDamage::~EngineHighChtDamage() = default;

float EngineHighChtDamage::get_reading() const
{
    return mCylinders.get_cht_f();
}

} // namespace ZYR
