/*
 * Supplies the turbine temperature in degrees Celsius as the reading that the proportional damage
 * works on, so the start and limit values are Celsius too.
 */
#include "engine/HighITTDamage.h"

#include <string>

#include "engine/ITT.h"

namespace ZYR {

HighITTDamage::HighITTDamage(const ISimAdapter& adapter, const ITT& itt, float start_c, float limit_c,
                             float time_constant_s)
    : ProportionalDamage(adapter, start_c, limit_c, time_constant_s, std::string(itt.name()) + " high ITT damage")
    , mItt(itt)
{
}

HighITTDamage::~HighITTDamage() = default;

float HighITTDamage::get_reading() const
{
    return mItt.get_itt_c();
}

} // namespace ZYR
