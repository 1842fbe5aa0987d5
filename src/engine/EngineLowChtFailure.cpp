/*
 * Tells TimeOverLimitFailure whether a running engine is turning fast while its heads are cold;
 * the message speaks of power, but rpm is what is measured.
 */
#include "engine/EngineLowChtFailure.h"

#include <string>

#include "engine/Cylinders.h"

namespace ZYR {

EngineLowChtFailure::EngineLowChtFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float cht_limit_f,
                                         float rpm_limit, float time_s)
    : TimeOverLimitFailure(adapter, time_s,
                           std::string(cylinders.name()) +
                               " is failing because you applied too much power when the engine was still cold. Tip: "
                               "keep the engine temperatures in the green arc.",
                           std::string(cylinders.name()) + " low CHT failure.")
    , mCylinders(cylinders)
    , mChtLimitF(cht_limit_f)
    , mRpmLimit(rpm_limit)
{
}

EngineLowChtFailure::~EngineLowChtFailure() = default;

bool EngineLowChtFailure::is_over_limit() const
{
    // With limits of 200 °F and 2000 rpm, 2200 rpm at 150 °F counts, while the same rpm at 210 °F
    // or 1500 rpm at 150 °F does not.
    return mCylinders.is_running() && mCylinders.get_rpm() > mRpmLimit && mCylinders.get_cht_f() < mChtLimitF;
}

} // namespace ZYR
