/*
 * Marks a violation once the engine has stayed inside a LeanOfPeakWindow without a break; leaving
 * it clears the warning and restarts the count.
 */
#include "engine/EngineLeanOfPeakTip.h"

namespace ZYR {

EngineLeanOfPeakTip::EngineLeanOfPeakTip(const IStoichiometricMonitor& monitor, const ISimAdapter& adapter,
                                         float min_hp, float max_hp, float sfc_min, float sfc_max)
    : ViolationTip(adapter)
    , mWindow(adapter, monitor, min_hp, max_hp, sfc_min, sfc_max)
{
    set_text("The current mixture setting is harmful for the engine at the current power. Increase or decrease the "
             "mixture.");
}

EngineLeanOfPeakTip::~EngineLeanOfPeakTip() = default;

void EngineLeanOfPeakTip::update(float dt)
{
    if (!mWindow.is_inside()) {
        clear_violation();
        mTimeInsideS = 0.0f;
        return;
    }
    mTimeInsideS += dt;
    if (mTimeInsideS > 5.0f) {
        // Holding the timer at 5 stops it growing, and the next frame with a positive dt passes 5
        // and marks again.
        mTimeInsideS = 5.0f;
        mark_violation();
    }
}

} // namespace ZYR
