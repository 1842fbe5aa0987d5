/*
 * Works the booster-coil switch, timing the two movements of switching on by adding up dt while
 * the step acts.
 */
#include "engine_models/BoosterCoilAutomaticAction.h"

#include "engine/BoosterCoil.h"

namespace ZYR {

namespace {
constexpr float COVER_OPEN_S = 0.2f;
constexpr float SWITCH_ON_S = 0.7f;
} // namespace

BoosterCoilAutomaticAction::BoosterCoilAutomaticAction(BoosterCoil& coil, bool on)
    : mCoil(coil)
    , mOn(on)
{
}

BoosterCoilAutomaticAction::~BoosterCoilAutomaticAction() = default;

void BoosterCoilAutomaticAction::update_action(float dt)
{
    if (!mOn) {
        mCoil.set_switch(false);
        mTimer = 0.0f;
        end();
        return;
    }
    mTimer += dt;
    // With dt 0.25 the cover opens in the first frame and the switch goes on in the third, at
    // 0.75.
    if (mTimer >= COVER_OPEN_S)
        mCoil.set_cover(true);
    if (mTimer >= SWITCH_ON_S) {
        mCoil.set_switch(true);
        mTimer = 0.0f;
        end();
    }
}

} // namespace ZYR
