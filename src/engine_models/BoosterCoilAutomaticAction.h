#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class BoosterCoil;

// Works the guarded booster-coil switch: on, the guard is lifted first and the switch
// thrown a moment later; off, the switch goes off at once.
class BoosterCoilAutomaticAction : public OneWayAutomaticAction
{
public:
    BoosterCoilAutomaticAction(BoosterCoil& coil, bool on);
    ~BoosterCoilAutomaticAction() override;

    void update_action(float dt) override;

private:
    BoosterCoil& mCoil;
    bool mOn;
    float mTimer = 0.0f;
};

} // namespace ZYR
