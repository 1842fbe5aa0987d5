/*
 * While the angle of attack is above the threshold and the aircraft is clear of the ground, each
 * update adds an oscillating normal force and keeps the buffet sound playing. Pause, replay, an
 * outside view or the end of the buffet stops the sound and skips the force.
 */
#include "airframe/StallBuffeting.h"

#include <cmath>

#include "airframe/PluginForces.h"
#include "airframe/SoundLoader.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

StallBuffeting::StallBuffeting(ISimAdapter& adapter, float aoa_threshold_deg, float amplitude_n, float frequency_rads)
    : System(adapter)
    , mThreshold(aoa_threshold_deg)
    , mAmplitude(amplitude_n)
    , mFrequency(frequency_rads)
{
}

// Defined here, where ISound is a complete type, because the unique_ptr member needs that to
// delete it.
StallBuffeting::~StallBuffeting() = default;

bool StallBuffeting::is_running() const
{
    const ISimAdapter& sim = get_adapter();
    return sim.get_float(DataId::flightmodel_position_y_agl) > 5.0f &&
        sim.get_float(DataId::flightmodel2_misc_aoa_angle_degrees) > mThreshold;
}

void StallBuffeting::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0 || !is_running() ||
        sim.get_int(DataId::graphics_view_view_is_external) != 0) {
        if (mSound && mSound->is_playing()) {
            mSound->stop();
        }
        return;
    }
    // Loaded at the first buffet, not at construction. A null result does not hold back the force
    // below.
    if (!mSound) {
        mSound = SoundLoader::load(sim, "stall_buffet.wav", EQUALIZER_EXTERNAL);
    }
    if (mSound && !mSound->is_playing()) {
        mSound->play(true);
    }
    // The phase comes from elapsed time, so no state is kept between updates: amplitude 500 and
    // frequency 20 at 0.1 s give 500 * sin(2), about 455.
    const double force =
        static_cast<double>(mAmplitude) * std::sin(static_cast<double>(mFrequency) * sim.get_elapsed_time());
    PluginForces::add(sim, DataId::flightmodel_forces_fnrml_plug_acf, static_cast<float>(force));
}

} // namespace ZYR
