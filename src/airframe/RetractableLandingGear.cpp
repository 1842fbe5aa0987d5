/*
 * Keeps the host's three gear positions from the previous frame in mDeploy and uses them to hold
 * the gear, move it by hand and time the sounds. update first fills mDeploy from the host. It then
 * either writes mDeploy back and returns, for a hand extension or lost power, or reads the new
 * positions, compares their mean with the stored one for the transition sound, and stores them.
 * mDeploy must therefore keep the old values until the last statement.
 */
#include "airframe/RetractableLandingGear.h"

#include <cmath>

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/IRunnable.h"
#include "core/IValueUpdater.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const int kHostFailed = 6;
const int kGears = 3;

} // namespace

RetractableLandingGear::RetractableLandingGear(ISimAdapter& adapter)
    : LandingGear(adapter)
{
}

RetractableLandingGear::~RetractableLandingGear() = default;

void RetractableLandingGear::set_windsound_gain(float gain)
{
    mWindGain = gain;
}

void RetractableLandingGear::set_windsound_speeds(float min_kias, float max_kias)
{
    mWindMinKias = min_kias;
    mWindMaxKias = max_kias;
}

void RetractableLandingGear::set_transitionsound_gain(float gain)
{
    mTransitionGain = gain;
}
void RetractableLandingGear::set_transitionsound_rolloff_factor(float factor)
{
    mTransitionRolloff = factor;
}
void RetractableLandingGear::set_power_source(const IRatioProvider& power)
{
    mPower = &power;
}

void RetractableLandingGear::set_manual_extension_valueupdater(const IValueUpdater& updater, const IRunnable& runnable)
{
    mManualUpdater = &updater;
    mManualRunnable = &runnable;
}

float RetractableLandingGear::get_landing_gear_deploy_ratio() const
{
    if (mDeploy[0] <= -1.0f) {
        return 1.0f;
    }
    return (mDeploy[0] + mDeploy[1] + mDeploy[2]) / 3.0f;
}

float RetractableLandingGear::get_ratioprovider_value() const
{
    return get_landing_gear_deploy_ratio();
}

bool RetractableLandingGear::is_running() const
{
    // Reads the first gear only, and stays true when it is fully extended, unlike is_deploying.
    return get_adapter().get_float(DataId::aircraft_parts_acf_gear_deploy, 0) > 0.0f;
}

bool RetractableLandingGear::is_deploying() const
{
    const float deploy = get_adapter().get_float(DataId::aircraft_parts_acf_gear_deploy, 0);
    return deploy > 0.0f && deploy < 1.0f;
}

bool RetractableLandingGear::is_gear_handle_down() const
{
    return get_adapter().get_int(DataId::cockpit2_controls_gear_handle_down) > 0;
}

bool RetractableLandingGear::has_power() const
{
    // Without a power source the gear counts as powered.
    return mPower == nullptr || mPower->get_ratioprovider_value() > 0.0f;
}

void RetractableLandingGear::overhaul()
{
    System::overhaul();
    // Clears the failure that update writes to the host; update sets it again on its next unpaused
    // frame if is_failing still holds.
    get_adapter().set_int(DataId::operation_failures_rel_gear_act, 0);
}

void RetractableLandingGear::load_sounds()
{
    LandingGear::load_sounds();
    if (mWind || mUp) {
        return;
    }
    ISimAdapter& sim = get_adapter();
    mWind = SoundLoader::load(sim, "wind.wav", EQUALIZER_EXTERNAL);
    mUp = SoundLoader::load(sim, "gear_transition_up.wav", EQUALIZER_EXTERNAL);
    if (!mWind || !mUp) {
        // Wind and transition are kept both or not at all, so that the guard above lets a later
        // call try again.
        mWind.reset();
        mUp.reset();
        return;
    }
    // With a loaded up recording there is one sound for each direction. Otherwise a single
    // recording serves both and mDown stays null, which update checks before using it.
    if (mUp->is_loaded()) {
        mDown = SoundLoader::load(sim, "gear_transition_down.wav", EQUALIZER_EXTERNAL);
    } else {
        mUp = SoundLoader::load(sim, "gear_transition.wav", EQUALIZER_EXTERNAL);
    }
    mWind->set_rolloff_factor(3.0f);
    for (ISound* sound : {mWind.get(), mUp.get(), mDown.get()}) {
        if (sound) {
            SoundLoader::place(sim, sound, get_x(), get_y(), get_z());
            // The wind keeps its own factor of 3. The transition factor is read only here, so a
            // later change waits for the next load.
            if (sound != mWind.get()) {
                sound->set_rolloff_factor(mTransitionRolloff);
            }
        }
    }
}

void RetractableLandingGear::unload_sounds()
{
    LandingGear::unload_sounds();
    for (std::unique_ptr<ISound>* sound : {&mWind, &mUp, &mDown}) {
        if (*sound) {
            (*sound)->stop();
            sound->reset();
        }
    }
}

void RetractableLandingGear::play_transition(ISound& sound, float ground_volume)
{
    // The flag is set only when a sound really starts, and update then starts no other until the
    // gear has stood still.
    if (!sound.is_playing()) {
        sound.set_gain(ground_volume * mTransitionGain);
        sound.play(false);
        mTransitionStarted = true;
    }
}

void RetractableLandingGear::update(float dt)
{
    LandingGear::update(dt);
    ISimAdapter& sim = get_adapter();
    // Every replay frame sets the timer back to 1, so it runs on for about a second after the
    // replay. Meanwhile the stored positions are not forced on the host, and its own are taken
    // over below.
    if (sim.get_int(DataId::operation_prefs_replay_mode) > 0) {
        mReplaySettle = 1.0f;
    }
    if (sim.is_sim_paused()) {
        if (mWind) {
            // Muted, not stopped; the next frame that reaches the wind section sets the gain
            // again.
            mWind->set_gain(0.0f);
        }
        return;
    }
    if (is_failing()) {
        sim.set_int(DataId::operation_failures_rel_gear_act, kHostFailed);
    }
    // -1 marks positions not yet read. They must be filled before the write-back below, which
    // would otherwise send -1 to the host.
    if (mDeploy[0] <= -1.0f) {
        for (int i = 0; i < kGears; ++i) {
            mDeploy[i] = sim.get_float(DataId::aircraft_parts_acf_gear_deploy, i);
        }
    }
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float ground = Helpers::limit_between(sim.get_float(DataId::operation_sound_ground_volume_ratio), 0.0f, 1.0f);
    const float weather =
        Helpers::limit_between(sim.get_float(DataId::operation_sound_weather_volume_ratio), 0.0f, 1.0f);
    if (mReplaySettle > 0.0f) {
        mReplaySettle -= dt;
    } else {
        bool moved = false;
        if (mManualUpdater && mManualRunnable && mManualRunnable->is_running()) {
            const float step = static_cast<float>(mManualUpdater->get_value_diff(dt));
            for (float& deploy : mDeploy) {
                deploy += step;
            }
            moved = true;
        }
        // Without power the old positions are written every frame, which cancels what the host
        // moved since. The return leaves mDeploy as the reference for the next frame and skips the
        // sounds.
        if (moved || (mPower && mPower->get_ratioprovider_value() <= 0.0f)) {
            for (int i = 0; i < kGears; ++i) {
                sim.set_float(DataId::aircraft_parts_acf_gear_deploy, i, mDeploy[i]);
            }
            return;
        }
    }
    std::array<float, 3> host{};
    for (int i = 0; i < kGears; ++i) {
        host[i] = sim.get_float(DataId::aircraft_parts_acf_gear_deploy, i);
    }
    const float mean = (host[0] + host[1] + host[2]) / 3.0f;
    if (mWind && mUp) {
        float wind = 0.0f;
        if (ias > mWindMinKias) {
            // Equal speeds make the band a step.
            const float band =
                mWindMaxKias > mWindMinKias ? (ias - mWindMinKias) / (mWindMaxKias - mWindMinKias) : 1.0f;
            // With the default speeds 0 and 200 and gain 1, a fully extended gear at 100 knots
            // gives 0.5, hence pitch 0.5 and half the weather volume. A retracted gear has mean 0
            // and stops the wind.
            wind = band * (mWindGain * mean);
        }
        if (wind <= 0.0f) {
            if (mWind->is_playing()) {
                mWind->stop();
            }
        } else {
            mWind->set_pitch(0.4f + 0.2f * wind);
            mWind->set_gain(weather * wind);
            if (!mWind->is_playing()) {
                mWind->play(true);
            }
            mWind->update(1.0f);
        }
        // The getter still returns last frame's mean: going from 0.50 to 0.48 gives -0.02, a
        // retraction.
        const float diff = mean - get_ratioprovider_value();
        if (mTransitionStarted) {
            // Only a frame without any movement ends the transition, so a reversal in mid-travel
            // does not start the other sound.
            if (std::fabs(diff) <= 0.0f) {
                mTransitionStarted = false;
            }
        } else if (diff < 0.0f) {
            play_transition(*mUp, ground);
        } else if (diff > 0.0f) {
            play_transition(mDown ? *mDown : *mUp, ground);
        }
        mUp->update(dt);
        if (mDown) {
            mDown->update(dt);
        }
    }
    mDeploy = host;
}

} // namespace ZYR
