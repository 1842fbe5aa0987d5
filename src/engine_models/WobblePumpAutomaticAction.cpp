/*
 * Works the pump in strokes: each update moves the handle by 2 units a second, reverses at 0 and
 * 1, and finishes once fuel pressure reaches the target.
 */
#include "engine_models/WobblePumpAutomaticAction.h"

#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/WobblePump.h"

namespace ZYR {

WobblePumpAutomaticAction::WobblePumpAutomaticAction(WobblePump& pump, const FuelSystem& fuel_system, float target_psi)
    : mPump(pump)
    , mFuelSystem(fuel_system)
    , mTargetPsi(target_psi)
{
}

WobblePumpAutomaticAction::~WobblePumpAutomaticAction() = default;

void WobblePumpAutomaticAction::update_action(float dt)
{
    // Pressure reached on the pull does not finish the action; the handle first has to come back
    // to 0, where the direction flips.
    if (mFuelSystem.get_fuel_pressure_psi() >= mTargetPsi && mStrokeDirection == 0) {
        end();
        return;
    }
    const float step = mStrokeDirection == 0 ? 2.0f * dt : -2.0f * dt;
    mPump.set_handle_ratio(mPump.get_handle_ratio() + step);
    const float handle = mPump.get_handle_ratio();
    if (handle >= 1.0f)
        mStrokeDirection = 1;
    else if (handle <= 0.0f)
        mStrokeDirection = 0;
}

} // namespace ZYR
