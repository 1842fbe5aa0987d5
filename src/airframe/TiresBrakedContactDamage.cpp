/*
 * Turns a braked touchdown into a one-time loss of tyre status. update() computes the loss and
 * get_value_diff() hands it out, so update() has to run first in each frame.
 */
#include "airframe/TiresBrakedContactDamage.h"

#include "airframe/DamageGate.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Touchdowns in the first seconds after creation are the flight's start, not a landing.
const float kSettleTimeS = 2.0f;

} // namespace

TiresBrakedContactDamage::TiresBrakedContactDamage(const ISimAdapter& adapter, const Tire& tire,
                                                   const BrakingSystem& brakes, float factor)
    : mSimAdapter(adapter)
    , mTouchdown(adapter, tire, brakes)
    , mFactor(factor)
{
}

TiresBrakedContactDamage::~TiresBrakedContactDamage() = default;

void TiresBrakedContactDamage::update(float dt)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    // Counts unpaused time only, so a pause right after creation does not use up the settling
    // time.
    mRunningTime += dt;
    if (mRunningTime < kSettleTimeS) {
        mDamage = 0.0f;
        return;
    }
    // Replaced on each run, so the loss lasts one frame. A detector value of 0.5 with factor 0.2
    // gives 0.1.
    mDamage = mTouchdown.update() * mFactor;
}

// Ignores the frame time because the loss is an amount, not a rate; negative since it lowers the
// status.
double TiresBrakedContactDamage::get_value_diff(float) const
{
    return DamageGate::open(mSimAdapter) ? -static_cast<double>(mDamage) : 0.0;
}

const char* TiresBrakedContactDamage::get_description() const
{
    return "Tire braked contact damage";
}

} // namespace ZYR
