/*
 * Keeps one wind sound playing in the cockpit, with gain and pitch each made from an airspeed
 * curve times an angle of attack curve. level() supplies the overall loudness from the host's
 * volume, the user's setting and the package's master volume. The sound is loaded on the first
 * update that can get it and dropped on disable. With the yaw effect on, its position also moves
 * with the yaw string.
 */
#include "airframe/StreamedWindSound.h"

#include <algorithm>
#include <cmath>

#include "airframe/SoundLoader.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/LinearInterpolation.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Hosts after this version name the environment volume differently.
constexpr int LAST_OLD_VOLUME_VERSION = 10999;

} // namespace

// The points are pairs of input and result. The angle of attack gain is lowest from -1 to 0 and
// rises to 1 at -8 and 8, so the wind is loudest away from level flow.
StreamedWindSound::StreamedWindSound(ISimAdapter& adapter)
    : System(adapter)
    , mSettings(GeneralSettings::get_instance())
    , mGainVsIas(std::make_unique<LinearInterpolation>(Points{{40, 0}, {80, 0.8f}, {160, 1}}))
    , mGainVsAoa(std::make_unique<LinearInterpolation>(Points{{-8, 1}, {-1, 0.5f}, {0, 0.5f}, {2, 0.65f}, {8, 1}}))
    , mPitchVsIas(std::make_unique<LinearInterpolation>(Points{{40, 0.8f}, {160, 0.9f}}))
    , mPitchVsAoa(std::make_unique<LinearInterpolation>(Points{{-8, 1.05f}, {2, 0.92f}, {8, 1.05f}}))
{
}

// Placed here because the unique_ptr members need the complete ISound and LinearInterpolation
// types to delete them.
StreamedWindSound::~StreamedWindSound() = default;

bool StreamedWindSound::is_running() const
{
    return false;
}

void StreamedWindSound::set_yaw_effect(bool on)
{
    mYawEffect = on;
}

void StreamedWindSound::set_gain_vs_ias_function(Points points)
{
    // Replaces the whole curve; points of the old one are not kept.
    mGainVsIas = std::make_unique<LinearInterpolation>(std::move(points));
}

void StreamedWindSound::set_gain_vs_aoa_function(Points points)
{
    mGainVsAoa = std::make_unique<LinearInterpolation>(std::move(points));
}

void StreamedWindSound::set_pitch_vs_ias_function(Points points)
{
    mPitchVsIas = std::make_unique<LinearInterpolation>(std::move(points));
}

void StreamedWindSound::set_pitch_vs_aoa_function(Points points)
{
    mPitchVsAoa = std::make_unique<LinearInterpolation>(std::move(points));
}

void StreamedWindSound::on_disable()
{
    if (mSound) {
        mSound->stop();
        // With the pointer null, the next update loads and places the sound afresh.
        mSound.reset();
    }
}

float StreamedWindSound::level() const
{
    const ISimAdapter& adapter = get_adapter();
    const DataId volume_id = adapter.get_sim_version() > LAST_OLD_VOLUME_VERSION
        ? DataId::operation_sound_enviro_volume_ratio
        : DataId::operation_sound_weather_volume_ratio;
    const float volume = Helpers::limit_between(SoundLoader::finite_or(adapter.get_float(volume_id), 0.0f), 0.0f, 1.0f);
    float level = 0.0f;
    if (adapter.get_int(DataId::operation_sound_sound_on) != 0) {
        // The setting is a percentage: volume 0.8 with a setting of 50 gives 0.4. With the host's
        // sound off the level stays 0.
        level = volume * static_cast<float>(mSettings->get_int_setting(SettingsId::windvolume)) / 100.0f;
    }
    if (adapter.is_data_active(DataId::valdren_sound_master_volume_knob)) {
        // Limited to 1, so the master volume can lower the wind but not raise it.
        level *= std::min(1.0f, SoundLoader::master_volume(adapter));
    }
    return level;
}

void StreamedWindSound::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    const ISimCamera* camera = adapter.get_sim_camera();
    if (!mSound) {
        mSound = SoundLoader::load(adapter, "wind.wav", EQUALIZER_INTERNAL);
        // Without a sound there is nothing to steer, and the next update tries the load again.
        if (!mSound) {
            return;
        }
        // Without a set position or a camera the sound keeps its own placement and roll-off.
        if (is_position_set() && camera != nullptr) {
            mSound->set_position(*camera, get_x(), get_y(), get_z());
            mSound->set_rolloff_start_distance(0.2f);
            mSound->set_rolloff_factor(0.4f);
        }
    }
    const float aoa = SoundLoader::finite_or(adapter.get_float(DataId::flightmodel2_misc_aoa_angle_degrees), 0.0f);
    const float airspeed =
        SoundLoader::finite_or(adapter.get_float(DataId::flightmodel2_misc_yaw_string_airspeed), 0.0f);
    const float yaw_deg = SoundLoader::finite_or(adapter.get_float(DataId::flightmodel2_misc_yaw_string_angle), 0.0f);
    if (SimulationState::is_halted(adapter) || adapter.get_int(DataId::graphics_view_view_is_external) != 0) {
        // The sound is stopped but kept, so coming back to the cockpit needs no new load.
        mSound->stop();
        return;
    }
    if (mYawEffect && is_position_set() && camera != nullptr) {
        // The source swings about the pilot's head as the yaw string does.
        const float head_z = SoundLoader::finite_or(adapter.get_float(DataId::graphics_view_pilots_head_z), get_z());
        const float d = head_z - get_z();
        const float psi = Helpers::deg_to_rad(yaw_deg);
        // Puts the source on a circle of radius d about the head, in the horizontal plane; the
        // height stays as set.
        mSound->set_position(*camera, get_x() - d * std::sin(psi), get_y(), head_z + d * std::cos(psi));
    }
    // With level 0.5, airspeed 80 and angle of attack 8 the default curves give 0.5 * 0.8 * 1 =
    // 0.4. The level is held to 1 in case the setting goes above 100.
    const float gain = std::min(1.0f, level()) * mGainVsIas->get_y_value(airspeed) * mGainVsAoa->get_y_value(aoa);
    mSound->set_gain(SoundLoader::finite_or(gain, 0.0f));
    const float pitch = mPitchVsIas->get_y_value(airspeed) * mPitchVsAoa->get_y_value(aoa);
    // The fallback is 1, the unchanged pitch, whereas a bad gain falls back to silence.
    mSound->set_pitch(SoundLoader::finite_or(pitch, 1.0f));
    mSound->update(dt);
    // Starting comes last, so the sound begins with this update's gain, pitch and position.
    if (!mSound->is_playing()) {
        mSound->play(true);
    }
}

} // namespace ZYR
