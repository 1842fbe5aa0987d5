/*
 * Turns being inside a LeanOfPeakWindow into steady wear; the power and sfc bounds go straight to
 * the window, which makes the decision.
 */
#include "engine/EngineLeanOfPeakDamage.h"

#include "engine/IStoichiometricMonitor.h"
#include "helpers/Helpers.h"

namespace ZYR {

EngineLeanOfPeakDamage::EngineLeanOfPeakDamage(const ISimAdapter& adapter, const IStoichiometricMonitor& monitor,
                                               float min_hp, float max_hp, float sfc_min, float sfc_max,
                                               float time_constant_s)
    : SteadyDamage(adapter, time_constant_s,
                   Helpers::format("Engine %u lean of peak Damage", monitor.get_engine_number() + 1))
    , mWindow(adapter, monitor, min_hp, max_hp, sfc_min, sfc_max)
{
}

EngineLeanOfPeakDamage::~EngineLeanOfPeakDamage() = default;

bool EngineLeanOfPeakDamage::is_harmful() const
{
    return mWindow.is_inside();
}

} // namespace ZYR
