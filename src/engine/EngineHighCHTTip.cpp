/*
 * Marks a violation when running cylinders are hotter than a limit, with advice worded for the
 * equipment on board. Each setter rebuilds the text, so it matches both flags whatever the order
 * of calls.
 */
#include "engine/EngineHighCHTTip.h"

#include <string>

#include "engine/Cylinders.h"

namespace ZYR {

EngineHighCHTTip::EngineHighCHTTip(const Cylinders& cylinders, const ISimAdapter& adapter, float limit_f)
    : ViolationTip(adapter)
    , mCylinders(cylinders)
    , mLimitF(limit_f)
{
    build_text();
}

EngineHighCHTTip::~EngineHighCHTTip() = default;

void EngineHighCHTTip::has_cowl_flaps(bool has)
{
    mHasCowlFlaps = has;
    build_text();
}

void EngineHighCHTTip::has_cht_indicator(bool has)
{
    mHasChtIndicator = has;
    build_text();
}

void EngineHighCHTTip::build_text()
{
    std::string text = mHasChtIndicator
        ? "Avoid high engine temperatures (CHT) if possible or you may damage the cylinders."
        : "Avoid high oil temperatures if possible or you may damage the cylinders.";
    text += mHasCowlFlaps ? " Open the cowl flaps and reduce the engine power." : " Reduce the engine power.";
    set_text(text);
}

void EngineHighCHTTip::update(float)
{
    // Failing cylinders drop the warning before the temperature is looked at. Below the limit
    // nothing is called, so cooling alone does not clear the violation here.
    if (mCylinders.is_failing()) {
        clear_violation();
        return;
    }
    if (mCylinders.is_running() && mCylinders.get_cht_f() > mLimitF) {
        mark_violation();
    }
}

} // namespace ZYR
