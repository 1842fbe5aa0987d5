/*
 * Plays two looping slap sounds, one facing each side, with a gain made from engine speed,
 * airspeed and crosswind. The constructor visits the engine to find its speed source, and the
 * first update loads and places the sounds. After that, update either stops both sounds or sets
 * the same gain on each.
 */
#include "airframe/PropellerSlapSound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "airframe/SoundLoader.h"
#include "engine/Cylinders.h"
#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

PropellerSlapSound::PropellerSlapSound(const ISimAdapter& adapter, EngineConfiguration& engine,
                                       const ISimCamera& camera, float x, float y, float z)
    : mAdapter(adapter)
    , mRpmVsGain(new LinearInterpolation({{900, 0}, {1200, 1}, {1500, 1}, {2300, 0.5f}, {2700, 0}}))
    , mCamera(camera)
    , mX(x)
    , mY(y)
    , mZ(z)
{
    // Leads to visit, which stores the speed source. If no Cylinders are visited, mRpm stays null
    // and nothing plays.
    engine.accept(*this);
}

PropellerSlapSound::~PropellerSlapSound()
{
    stop_sounds();
}

void PropellerSlapSound::visit(Cylinders& cylinders)
{
    mRpm = &cylinders;
}

void PropellerSlapSound::set_rpm_vs_gain(Points points)
{
    mRpmVsGain.reset(new LinearInterpolation(std::move(points)));
}

void PropellerSlapSound::set_max_ias(float knots)
{
    mMaxIas = knots;
}

void PropellerSlapSound::stop_sounds()
{
    for (std::unique_ptr<ISound>& sound : mSounds) {
        if (sound && sound->is_playing()) {
            sound->stop();
        }
    }
}

void PropellerSlapSound::update(float dt)
{
    // Loading is tried once. A side that fails stays null and is skipped in the playing loop.
    if (!mSoundsCreated) {
        mSoundsCreated = true;
        for (int side = 0; side < SIDES; ++side) {
            mSounds[side] = SoundLoader::load(mAdapter, "propeller_slap.wav", EQUALIZER_ENGINE);
            if (ISound* sound = mSounds[side].get()) {
                sound->set_position(mCamera, mX, mY, mZ);
                sound->set_cone_angles(side == 0 ? 90.0f : -90.0f, 90.0f, 250.0f);
                sound->set_rolloff_start_distance(1.5f);
                sound->set_rolloff_factor(0.1f);
            }
        }
    }
    if (mRpm == nullptr) {
        return;
    }
    // The default curve rises from 0 at 900 rpm to 1 at 1200, so 1050 rpm gives 0.5.
    const float gain = mRpmVsGain->get_y_value(mRpm->get_rpm());
    const float ias = SoundLoader::finite_or(mAdapter.get_float(DataId::flightmodel_position_indicated_airspeed), 0.0f);
    // Fades linearly with airspeed: 20 knots with a maximum of 50 leaves 0.6. A maximum of 0 or
    // less silences the slap.
    const float speed_factor = mMaxIas > 0.0f ? 1.0f - ias / mMaxIas : 0.0f;
    // The negated comparisons also stop the sounds when the gain is not a number.
    if (!(ias <= mMaxIas) || !(gain * speed_factor > 0.0f) || mAdapter.is_sim_paused() ||
        mAdapter.get_int(DataId::operation_sound_has_sound) == 0) {
        stop_sounds();
        return;
    }
    // A wind across the aircraft makes the slap, up to 10 knots of it.
    const float across = Helpers::deg_to_rad(
        SoundLoader::finite_or(mAdapter.get_float(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag), 0.0f) -
        SoundLoader::finite_or(mAdapter.get_float(DataId::flightmodel_position_psi), 0.0f));
    const float wind_kts =
        SoundLoader::finite_or(mAdapter.get_float(DataId::cockpit2_gauges_indicators_wind_speed_kts), 0.0f);
    // The absolute value treats both sides alike: 20 knots from 30 degrees off the nose counts as
    // 10 and gives 0.5. With no wind the loops run on at gain 0.
    const float crosswind = std::fabs(std::sin(across)) * std::min(wind_kts, 10.0f) / 10.0f;
    for (std::unique_ptr<ISound>& sound : mSounds) {
        if (!sound) {
            continue;
        }
        if (!sound->is_playing()) {
            sound->play(true);
        }
        sound->set_gain(gain * speed_factor * crosswind);
        sound->update(dt);
    }
}

} // namespace ZYR
