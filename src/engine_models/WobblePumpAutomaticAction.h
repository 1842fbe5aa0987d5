#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class FuelSystem;
class WobblePump;

// Strokes the hand fuel pump until the lines hold the target pressure, ending with
// the handle on its way up.
class WobblePumpAutomaticAction : public OneWayAutomaticAction
{
public:
    WobblePumpAutomaticAction(WobblePump& pump, const FuelSystem& fuel_system, float target_psi);
    ~WobblePumpAutomaticAction() override;

    void update_action(float dt) override;

private:
    WobblePump& mPump;
    const FuelSystem& mFuelSystem;
    float mTargetPsi;
    // 0 pushing the handle up, 1 pulling it back.
    int mStrokeDirection = 0;
};

} // namespace ZYR
