/*
 * Tells TimeOverLimitFailure whether a running engine is above its rpm limit, and words the
 * failure to suit the allowed time.
 */
#include "engine/EngineHighRpmFailure.h"

#include "engine/Cylinders.h"
#include "helpers/Helpers.h"

namespace ZYR {

EngineHighRpmFailure::EngineHighRpmFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float rpm_limit,
                                           float time_s)
    : TimeOverLimitFailure(
          adapter, time_s,
          time_s > 0.0f ? Helpers::format("%s is failing because you exceeded %.0fRPM for more than %.0f seconds.",
                                          cylinders.name(), static_cast<double>(rpm_limit), static_cast<double>(time_s))
                        : Helpers::format("%s is failing because you exceeded %.0fRPM.", cylinders.name(),
                                          static_cast<double>(rpm_limit)),
          Helpers::format("%s high RPM failure.", cylinders.name()))
    , mCylinders(cylinders)
    , mRpmLimit(rpm_limit)
{
}

EngineHighRpmFailure::~EngineHighRpmFailure() = default;

bool EngineHighRpmFailure::is_over_limit() const
{
    return mCylinders.is_running() && mCylinders.get_rpm() > mRpmLimit;
}

} // namespace ZYR
