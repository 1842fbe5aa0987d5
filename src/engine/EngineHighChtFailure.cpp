/*
 * Tells TimeOverLimitFailure whether the cylinders are too hot at this moment; the allowed time
 * and both texts are handed to that base in the constructor.
 */
#include "engine/EngineHighChtFailure.h"

#include <string>

#include "engine/Cylinders.h"

namespace ZYR {

EngineHighChtFailure::EngineHighChtFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float limit_f,
                                           float time_s)
    : TimeOverLimitFailure(adapter, time_s,
                           std::string(cylinders.name()) +
                               " is failing because of a too high cylinder temperature. Tip: Make sure to properly "
                               "cooldown the engine while operating it.",
                           std::string(cylinders.name()) + " high CHT failure.")
    , mCylinders(cylinders)
    , mLimitF(limit_f)
{
}

EngineHighChtFailure::~EngineHighChtFailure() = default;

bool EngineHighChtFailure::is_over_limit() const
{
    // A stopped engine does not count, however hot its heads still are. The comparison is strict,
    // so a reading equal to the limit is still allowed.
    return mCylinders.is_running() && mCylinders.get_cht_f() > mLimitF;
}

} // namespace ZYR
