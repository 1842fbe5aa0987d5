/*
 * Sets one propeller's blade pitch from its speed, the levers and whether the aircraft is on the
 * ground. on_enable takes pitch control from the host and on_disable hands it back; in between,
 * update picks one of four regimes, changes mPitch and writes it out. mPitch carries over between
 * updates, so a regime starts from the angle the previous one left.
 */
#include "fuel_oil_prop/CSU.h"

#include <cmath>

#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float CUT_OFF_CONDITION = 0.05f;
constexpr float BETA_MAX_RPM = 1500.0f;
constexpr float PITCH_RATE_DEG_S = 10.0f;

} // namespace

CSU::CSU(ISimAdapter& adapter, unsigned engine_number, float target_rpm)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
    , mTargetRpm(target_rpm)
{
}

CSU::~CSU() = default;

void CSU::on_enable()
{
    mAdapter.set_int(DataId::operation_override_override_prop_pitch, 1);
}

void CSU::on_disable()
{
    mAdapter.set_int(DataId::operation_override_override_prop_pitch, 0);
}

float CSU::get_pitch() const
{
    return mPitch;
}

// Overshoot is not trimmed. From 5.0 towards 4.95 with dt 0.02, the first test takes off 0.2 and
// the second adds it back, so the blades stay within one step of the target.
void CSU::move_towards(float target, float dt)
{
    if (mPitch > target) {
        mPitch -= PITCH_RATE_DEG_S * dt;
    }
    if (target > mPitch) {
        mPitch += PITCH_RATE_DEG_S * dt;
    }
}

void CSU::update(float dt)
{
    const int engine = static_cast<int>(mEngineNumber);
    if (!std::isfinite(dt)) {
        return;
    }
    const bool on_ground = mAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    const int mode = mAdapter.get_int(DataId::cockpit2_engine_actuators_prop_mode, engine);
    const float power_lever = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_thro, engine);
    const float condition = FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_mixt, engine);
    const float speed_rpm = Helpers::rads_to_rpm(
        FiniteValues::host_float(mAdapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, engine));
    const float reverse_lever = FiniteValues::host_float(mAdapter, DataId::cockpit2_controls_thrust_vector_ratio);
    if (speed_rpm <= 100.0f) {
        return;
    }
    const float lever = reverse_lever > 0.0f ? reverse_lever : power_lever;
    if (mode >= 3 && on_ground && condition > CUT_OFF_CONDITION) {
        // Half lever aims for 3 - 0.5 * 20.5 = -7.25 degrees.
        move_towards(mBetaMinPitch - lever * (mBetaMinPitch - mReversePitch), dt);
        if (speed_rpm > mOverspeedRpm) {
            // In reverse a more negative angle loads the propeller, so overspeed lowers the pitch:
            // 50 rpm over for 0.02 s takes off 0.4 degrees.
            mPitch -= (speed_rpm - mOverspeedRpm) * dt * 0.4f;
        }
        mPitch = Helpers::limit_between(mPitch, mReverseLimitPitch, mBetaMinPitch);
    } else if (on_ground && mode <= 2 && lever < mBetaLeverLimit && condition > CUT_OFF_CONDITION &&
               speed_rpm < BETA_MAX_RPM) {
        // At lever 0.15 the target is 3 + 3 * 0.15 / 0.3 = 4.5 degrees.
        move_towards(mBetaMinPitch + (mGoverningMinPitch - mBetaMinPitch) * lever / mBetaLeverLimit, dt);
        mPitch = Helpers::limit_between(mPitch, mBetaMinPitch, mGoverningMinPitch);
    } else if (condition <= CUT_OFF_CONDITION) {
        // Reached on the ground and in the air alike, since both regimes above need the condition
        // lever past cut-off.
        if (mPitch < mFeatherPitch) {
            mPitch += PITCH_RATE_DEG_S * dt;
        }
    } else {
        // The sign is opposite to reverse: excess speed coarsens the blades, which slows the
        // propeller.
        mPitch += (speed_rpm - mTargetRpm) * dt * 0.4f;
        mPitch = Helpers::limit_between(mPitch, mGoverningMinPitch, mGoverningMaxPitch);
    }
    mAdapter.set_float(DataId::flightmodel_engine_point_pitch_deg_use, engine, mPitch);
}

} // namespace ZYR
