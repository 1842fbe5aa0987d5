/*
 * Reports the commanded propeller speed and blade pitch of one engine from host values, and writes
 * nothing back. The pitch limits are captured by the first update(), so the pitch ratio reads 1
 * until that has run.
 */
#include "fuel_oil_prop/PassivePropGovernor.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PassivePropGovernor::PassivePropGovernor(const ISimAdapter& adapter, unsigned engine_number)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
{
}

PassivePropGovernor::~PassivePropGovernor() = default;

void PassivePropGovernor::update(float)
{
    // The limits are read just once, so a later change of them in the host goes unnoticed.
    if (mHostParamsRead) {
        return;
    }
    const int engine = static_cast<int>(mEngineNumber);
    mMinPitch = FiniteValues::host_float(mAdapter, DataId::aircraft_prop_acf_min_pitch, engine);
    mMaxPitch = FiniteValues::host_float(mAdapter, DataId::aircraft_prop_acf_max_pitch, engine);
    mHostParamsRead = true;
}

float PassivePropGovernor::get_propellercommanded_speed_tacrad() const
{
    return FiniteValues::host_float(mAdapter, DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec,
                                    static_cast<int>(mEngineNumber));
}

float PassivePropGovernor::get_current_pitch_ratio() const
{
    // Only a real range (both limits set, the maximum above the minimum) scales the pitch.
    if (!mHostParamsRead || !(mMinPitch > 0.0f) || !(mMaxPitch - mMinPitch > 1e-9f)) {
        return 1.0f;
    }
    const float pitch = FiniteValues::host_float(mAdapter, DataId::flightmodel2_engines_prop_pitch_deg,
                                                 static_cast<int>(mEngineNumber), mMinPitch);
    // Fine pitch gives 1, coarse pitch 0: with limits 10 and 30, a blade at 15 gives 1 - 5 / 20 =
    // 0.75.
    return 1.0f - (pitch - mMinPitch) / (mMaxPitch - mMinPitch);
}

} // namespace ZYR
