#include "airframe/CessnaPneumaticStallWarning.h"

#include "airframe/StallWarningSound.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

CessnaPneumaticStallWarning::CessnaPneumaticStallWarning(ISimAdapter& adapter, float low_clean, float high_clean,
                                                         float low_full_flaps, float high_full_flaps)
    : System(adapter)
    , mLowClean(low_clean)
    , mHighClean(high_clean)
    , mLowFlaps(low_full_flaps)
    , mHighFlaps(high_full_flaps)
{
}

CessnaPneumaticStallWarning::~CessnaPneumaticStallWarning() = default;

int CessnaPneumaticStallWarning::get_level() const
{
    if (!mLow || !mHigh) {
        return 0;
    }
    if (mHigh->is_playing()) {
        return 2;
    }
    return mLow->is_playing() ? 1 : 0;
}

void CessnaPneumaticStallWarning::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void CessnaPneumaticStallWarning::on_disable()
{
    System::on_disable();
    if (mHigh) {
        mHigh->stop();
    }
    if (mLow) {
        mLow->stop();
    }
}

bool CessnaPneumaticStallWarning::is_running() const
{
    return get_adapter().get_float(DataId::flightmodel2_misc_aoa_angle_degrees) >= mLowClean;
}

void CessnaPneumaticStallWarning::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (!mLow) {
        mLow = StallWarningSound::load(sim, "cessna_stall_horn_low.wav", *this);
        mHigh = StallWarningSound::load(sim, "cessna_stall_horn_high.wav", *this);
    }
    if (!mLow || !mHigh) {
        return;
    }
    const float aoa = sim.get_float(DataId::flightmodel2_misc_aoa_angle_degrees);
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float flaps = sim.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio);
    if (sim.get_int(DataId::graphics_view_view_is_external) != 0 || sim.is_sim_paused() || mMinIas > ias) {
        mLow->stop();
        mHigh->stop();
        return;
    }
    const float low = mLowClean + (mLowFlaps - mLowClean) * flaps;
    const float high = (mHighClean + (mHighFlaps - mHighClean) * flaps + low) / 2.0f;
    if (aoa >= high) {
        if (!mHigh->is_playing()) {
            mLow->stop();
            mHigh->play(true);
        }
    } else if (aoa >= low) {
        if (!mLow->is_playing()) {
            mHigh->stop();
            mLow->play(true);
        }
        mLowGain = mLowGain < 1.0f ? mLowGain + 10.0f * dt : 1.0f;
    } else if (mLowGain > 0.0f) {
        mLowGain -= 10.0f * dt;
    } else {
        mLowGain = 0.0f;
        mLow->stop();
    }
    mHigh->update(dt);
    mLow->update(dt);
    mLow->set_gain(mLowGain);
    mLow->set_pitch(0.95f + 0.05f * mLowGain);
}

} // namespace ZYR
