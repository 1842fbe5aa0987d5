#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class FuelSystem;
class ISimAdapter;

// Runs the engine's electric fuel pump for 30 s of host time to clear vapour from
// the lines, counting down on screen.
class ClearVaporLockAutomaticAction : public OneWayAutomaticAction
{
public:
    ClearVaporLockAutomaticAction(ISimAdapter& adapter, const FuelSystem& fuel_system);
    ~ClearVaporLockAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
    const FuelSystem& mFuelSystem;
    double mStartTime = -1.0;
};

} // namespace ZYR
