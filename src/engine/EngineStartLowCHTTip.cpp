/*
 * Composes a cold-start message each time it is asked, from the current head temperature. The
 * limit is compared in degrees F whatever units the pilot uses; the imperial setting changes just
 * the printed figure and its letter.
 */
#include "engine/EngineStartLowCHTTip.h"

#include <cstdio>

#include "core/GeneralSettings.h"
#include "engine/Cylinders.h"

namespace ZYR {

EngineStartLowCHTTip::EngineStartLowCHTTip(const Cylinders& cylinders, float cht_limit_f, bool preheater_advice)
    : mCylinders(cylinders)
    , mChtLimitF(cht_limit_f)
    , mPreheaterAdvice(preheater_advice)
{
}

EngineStartLowCHTTip::~EngineStartLowCHTTip() = default;

int EngineStartLowCHTTip::get_message(char* buffer) const
{
    const float cht_f = mCylinders.get_cht_f();
    // A temperature at the limit or above, or one that is NaN, gives no message: the length
    // returned is 0 and buffer stays untouched.
    if (!(cht_f < mChtLimitF)) {
        return 0;
    }
    if (!mPreheaterAdvice) {
        return std::sprintf(buffer,
                            "Engine temperature is cold, start with caution and monitor oil pressure. Do not "
                            "apply rapid or large throttle inputs until oil pressure is stable and under limits.");
    }
    const bool imperial = GeneralSettings::get_instance()->get_setting(SettingsId::imperialunits_on);
    // Engine numbers count from zero, so engine 0 is shown to the pilot as Engine 1.
    return std::sprintf(buffer,
                        "Engine %u CHT is %.0f degrees %s that is too low for a correct startup. Open the hangar and "
                        "turn on the engine pre-heater.",
                        mCylinders.get_engine_number() + 1, imperial ? cht_f : mCylinders.get_cht_c(),
                        imperial ? "F" : "C");
}

int EngineStartLowCHTTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
