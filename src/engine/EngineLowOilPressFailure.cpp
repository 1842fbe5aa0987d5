/*
 * Tells TimeOverLimitFailure whether the engine is running with its oil pressure under a minimum,
 * combining the cylinders' running state with the oil system's reading.
 */
#include "engine/EngineLowOilPressFailure.h"

#include <string>

#include "engine/Cylinders.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

EngineLowOilPressFailure::EngineLowOilPressFailure(const Cylinders& cylinders, const OilSystem& oil,
                                                   const ISimAdapter& adapter, float min_psi, float time_s)
    : TimeOverLimitFailure(adapter, time_s,
                           std::string(cylinders.name()) +
                               " is failing because the oil is not lubrificating the cylinders. Tip: check the oil "
                               "pressure while operating the engine.",
                           std::string(cylinders.name()) + " low oil pressure failure.")
    , mCylinders(cylinders)
    , mOil(oil)
    , mMinPsi(min_psi)
{
}

EngineLowOilPressFailure::~EngineLowOilPressFailure() = default;

bool EngineLowOilPressFailure::is_over_limit() const
{
    // The running test is needed because a parked engine has no oil pressure either and would
    // otherwise count as over the limit.
    return mCylinders.is_running() && mOil.get_press_psi() < mMinPsi;
}

} // namespace ZYR
