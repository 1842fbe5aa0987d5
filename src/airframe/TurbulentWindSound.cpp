/*
 * Plays one wind sound whose gain is the product of airspeed, propeller, volume, gust and
 * multiplier factors. update() loads the sound on first use, silences it while the simulation is
 * halted, the view is external or the propellers are slow, and otherwise lets move_gust() advance
 * the level that feeds both gain and pitch.
 */
#include "airframe/TurbulentWindSound.h"

#include "helpers/Helpers.h"

#include <algorithm>
#include <cmath>

#include "airframe/SoundLoader.h"
#include "core/IRatioProvider.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Propeller speeds, rad/s: silent up to the first, full from the second.
constexpr float PROP_SILENT_RADS = 30.0f;
constexpr float PROP_FULL_RADS = 100.0f;

} // namespace

TurbulentWindSound::TurbulentWindSound(ISimAdapter& adapter, const IRatioProvider& opening)
    : System(adapter)
    , mOpening(opening)
{
}

TurbulentWindSound::~TurbulentWindSound() = default;

bool TurbulentWindSound::is_running() const
{
    return false;
}

void TurbulentWindSound::set_window_wind_multiplier(float multiplier)
{
    mMultiplier = multiplier;
}

void TurbulentWindSound::set_window_wind_max_ias(float knots)
{
    mReferenceIas = knots;
}

// Dropping the sound makes the next update() load it again.
void TurbulentWindSound::on_disable()
{
    if (mSound) {
        mSound->stop();
        mSound.reset();
    }
}

// Runs from 0.5 at rest to 1 at the reference speed and is not capped there: with a reference of
// 50 knots, 25 gives 0.75 and 100 gives 1.5.
float TurbulentWindSound::airspeed_factor(float airspeed) const
{
    // No reference speed: a step from half to full as the aircraft moves.
    if (!(mReferenceIas > 0.0f)) {
        return airspeed > 0.0f ? 1.0f : 0.5f;
    }
    return 0.5f + 0.5f * airspeed / mReferenceIas;
}

void TurbulentWindSound::move_gust(float open, float dt)
{
    // The level moves by frames, so a frame without time holds it.
    if (!(dt > 0.0f)) {
        return;
    }
    // A new target is drawn only once the level has arrived, so a change of the opening is felt at
    // the next draw. A draw of 40 or less keeps the old target for this frame. With the opening at
    // 1, a second draw of 200 gives a target of 0.7.
    if (std::fabs(mGustLevel - mGustTarget) < 0.01f) {
        if (mRandom.below(100) > 40) {
            mGustTarget = open * (0.5f + static_cast<float>(mRandom.below(500)) / 1000.0f);
            return;
        }
    }
    // Closes a quarter of the gap per call: from 0 towards 0.7 the level goes to 0.175, then
    // 0.306.
    mGustLevel += (mGustTarget - mGustLevel) * 0.25f;
}

void TurbulentWindSound::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!mSound) {
        mSound = SoundLoader::load(adapter, "window_wind.wav", EQUALIZER_EXTERNAL);
        // After a failed load the pointer stays empty, so each later update tries again.
        if (!mSound) {
            return;
        }
        if (const ISimCamera* camera = adapter.get_sim_camera()) {
            mSound->set_position(*camera, get_x(), get_y(), get_z());
        }
        mSound->set_rolloff_factor(1.0f);
    }
    if (SimulationState::is_halted(adapter)) {
        mSound->set_gain(0.0f);
        mSound->stop();
        return;
    }
    const float volume = SoundLoader::engine_volume(adapter);
    const float airspeed =
        SoundLoader::finite_or(adapter.get_float(DataId::flightmodel_position_indicated_airspeed), 0.0f);
    float w = 0.0f;
    const int engines = Helpers::engine_count(adapter);
    for (int i = 0; i < engines; ++i) {
        // The fastest engine decides; starting from 0 keeps negative speeds out.
        w = std::max(w, SoundLoader::finite_or(adapter.get_float(DataId::flightmodel_engine_engn_tacrad, i), 0.0f));
    }
    if (!(w > PROP_SILENT_RADS) || adapter.get_int(DataId::graphics_view_view_is_external) != 0) {
        if (mSound->is_playing()) {
            mSound->stop();
        }
        return;
    }
    const float open = SoundLoader::finite_or(mOpening.get_ratioprovider_value(), 0.0f);
    // Linear between the two limits: 65 rad/s gives 35 / 70 = 0.5.
    const float e = w > PROP_FULL_RADS ? 1.0f : (w - PROP_SILENT_RADS) / (PROP_FULL_RADS - PROP_SILENT_RADS);
    const float f = airspeed_factor(airspeed);
    move_gust(open, dt);
    const float gain = f * e * volume * mGustLevel * mMultiplier;
    // Gain and pitch are set before play(), so a restarted sound begins at the current level.
    mSound->set_gain(SoundLoader::finite_or(gain, 0.0f));
    mSound->set_pitch(0.8f + 0.2f * mGustLevel);
    mSound->update(dt);
    if (!mSound->is_playing()) {
        mSound->play(true);
    }
}

} // namespace ZYR
