/*
 * Moves the host's minimum blade pitch in even steps towards one of two limits, chosen by the
 * condition lever, and writes it on each unpaused frame.
 */
#include "fuel_oil_prop/VariableMinPitch.h"

#include <cmath>

#include "engine/FiniteValues.h"
#include "engine/TurbineMixtureSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

VariableMinPitch::VariableMinPitch(ISimAdapter& adapter, const TurbineMixtureSystem& condition_lever, float min_pitch,
                                   float min_pitch_alt, float transition_s)
    : mAdapter(adapter)
    , mConditionLever(condition_lever)
    , mMinPitch(min_pitch)
    , mMinPitchAlt(min_pitch_alt)
    , mTransitionS(transition_s)
    , mPitchSpan(std::fabs(min_pitch_alt - min_pitch))
{
}

VariableMinPitch::~VariableMinPitch() = default;

void VariableMinPitch::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const int engine = static_cast<int>(mConditionLever.get_engine_number());
    // -1000 marks a limit not read yet. The host's value is taken as the starting point, and later
    // frames go on from the own copy, since the same setting is written below.
    if (mCurrentMinPitch <= -1000.0f) {
        mCurrentMinPitch = FiniteValues::host_float(mAdapter, DataId::aircraft_prop_acf_min_pitch, engine);
    }
    const float target =
        mConditionLever.get_conditioning() == TurbineMixtureSystem::HIGH_IDLE ? mMinPitchAlt : mMinPitch;
    // No transition time moves the limit at once.
    const float step =
        mTransitionS > 0.0f ? FiniteValues::or_fallback(dt, 0.0f) * mPitchSpan / mTransitionS : mPitchSpan;
    // A span of 10 degrees over 5 s moves 0.04 degrees in a frame of 0.02 s. Within 0.001 of the
    // target the limit holds still.
    if (target - 0.001f > mCurrentMinPitch) {
        mCurrentMinPitch += step;
    } else if (mCurrentMinPitch > target + 0.001f) {
        mCurrentMinPitch -= step;
    }
    mAdapter.set_float(DataId::aircraft_prop_acf_min_pitch, engine, mCurrentMinPitch);
}

} // namespace ZYR
