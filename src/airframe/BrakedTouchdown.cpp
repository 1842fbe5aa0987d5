/*
 * Reports a braked touchdown for a single update by remembering whether the tyre counted as on the
 * ground before. That flag starts true, so a flight that begins on the runway is not taken for a
 * landing.
 */
#include "airframe/BrakedTouchdown.h"

#include "airframe/BrakingSystem.h"
#include "airframe/Tire.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const float kMinGroundspeedMs = 5.6f;
const float kMinBraking = 0.2f;
const float kAirborneAglM = 2.0f;

} // namespace

BrakedTouchdown::BrakedTouchdown(const ISimAdapter& adapter, const Tire& tire, const BrakingSystem& brakes)
    : mSimAdapter(adapter)
    , mTire(tire)
    , mBrakes(brakes)
{
}

float BrakedTouchdown::update()
{
    float braked = 0.0f;
    const bool on_ground = mTire.is_on_ground();
    if (!mWasOnGround && on_ground &&
        mSimAdapter.get_float(DataId::flightmodel_position_groundspeed) > kMinGroundspeedMs) {
        const float braking = mBrakes.get_braking_ratio();
        if (braking > kMinBraking) {
            braked = braking;
        }
    }
    if (mWasOnGround) {
        // Losing contact is not enough: a bounce to 1 m still counts as on the ground and cannot
        // report a second touchdown.
        if (mSimAdapter.get_float(DataId::flightmodel_position_y_agl) > kAirborneAglM) {
            mWasOnGround = false;
        }
    } else {
        mWasOnGround = on_ground;
    }
    return braked;
}

} // namespace ZYR
