/*
 * Tracks how long the cabin has been too high without oxygen and turns that into a hypoxia level.
 * The update counts the time, compares it with a limit that depends on cabin altitude, and raises
 * or lowers the level, which then drives the breathing sound and the tunnel vision. The message
 * and is_running read the same time and limit, so they follow the state left by the last update.
 * Enabling takes the host's oxygen system over, and disabling hands it back.
 */
#include "airframe/HypoxiaEffect.h"

#include <string>

#include "airframe/SoundLoader.h"
#include "airframe/TipMessage.h"
#include "airframe/TunnelVision.h"
#include "core/GeneralSettings.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Pairs of cabin altitude in feet and seconds of useful consciousness: 600 s at 20000 ft, but 30 s
// at 30000.
const Points kUsefulConsciousness{{10000, 14400}, {15000, 2400}, {20000, 600}, {30000, 30}, {35000, 15}, {40000, 5}};

bool hypoxia_on()
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::enable_hypoxia);
}

} // namespace

HypoxiaEffect::HypoxiaEffect(ISimAdapter& adapter)
    : System(adapter)
    , mLimit(kUsefulConsciousness)
    , mSecond(kUsefulConsciousness)
{
}

HypoxiaEffect::~HypoxiaEffect() = default;

void HypoxiaEffect::add_oxygen_provider(const IRatioProvider& provider)
{
    mProviders.push_back(&provider);
}

float HypoxiaEffect::cabin_altitude_ft() const
{
    // The item in feet on every host version; the older one named in metres gives feet on some.
    return get_adapter().get_float(DataId::cockpit2_pressurization_indicators_cabin_altitude_ft);
}

float HypoxiaEffect::get_current_limit_time_s() const
{
    return mLimit.get_y_value(cabin_altitude_ft());
}

float HypoxiaEffect::get_current_max_time_s() const
{
    const float altitude = cabin_altitude_ft();
    // Both curves are built from the same table, so this is twice the limit: 600 + 600 = 1200 s at
    // 20000 ft.
    return mLimit.get_y_value(altitude) + mSecond.get_y_value(altitude);
}

bool HypoxiaEffect::is_oxygen_provided() const
{
    for (const IRatioProvider* provider : mProviders) {
        if (provider->get_ratioprovider_value() > 0.0f) {
            return true;
        }
    }
    return false;
}

bool HypoxiaEffect::is_above_safe_altitude() const
{
    return cabin_altitude_ft() > mSafeAltitude;
}
float HypoxiaEffect::get_current_time_above_limit() const
{
    return mTimeAbove;
}
float HypoxiaEffect::get_current_hypoxia_level() const
{
    return mLevel;
}
int HypoxiaEffect::get_message_type() const
{
    return 3;
}
void HypoxiaEffect::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool HypoxiaEffect::is_running() const
{
    // The limit is taken at the present altitude, so a climb can bring the effect on at once: 700
    // s gathered at 15000 ft is within its 2400 s, but past the 600 s at 20000 ft.
    return mTimeAbove > get_current_limit_time_s() && !is_oxygen_provided();
}

void HypoxiaEffect::on_enable()
{
    System::on_enable();
    get_adapter().set_int(DataId::operation_override_override_oxygen_system, 1);
    get_adapter().set_float(DataId::cockpit2_oxygen_indicators_pilot_felt_altitude_ft, 0.0f);
}

void HypoxiaEffect::on_disable()
{
    System::on_disable();
    get_adapter().set_int(DataId::operation_override_override_oxygen_system, 0);
    if (mBreath) {
        mBreath->stop();
    }
    // The next update with the setting on and a graphics adapter present creates it again.
    mTunnel.reset();
}

void HypoxiaEffect::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // Switching the setting off in flight clears the time and level and ends both effects, so
    // nothing carries over when it is switched on again.
    if (!hypoxia_on()) {
        mTimeAbove = 0.0f;
        mLevel = 0.0f;
        if (mTunnel) {
            mTunnel->set_ratio(0.0f);
        }
        if (mBreath && mBreath->is_playing()) {
            mBreath->stop();
        }
        return;
    }
    if (!mBreathLoaded) {
        mBreath = SoundLoader::load(sim, "hypoxia_breath.wav", EQUALIZER_NONE);
        // Set even when loading failed, so the file is tried once; mBreath may therefore be null
        // from here on.
        mBreathLoaded = true;
    }
    // A pause silences the breathing but keeps the time and level, which go on from there
    // afterwards.
    if (sim.is_sim_paused()) {
        if (mBreath) {
            mBreath->stop();
        }
        return;
    }
    if (!mTunnel && sim.get_graphics_adapter()) {
        mTunnel = std::make_unique<TunnelVision>(*sim.get_graphics_adapter());
    }
    const bool oxygen = is_oxygen_provided();
    if (is_above_safe_altitude() && !oxygen) {
        mTimeAbove += dt;
    } else {
        // Oxygen or a descent resets the time in one step, whereas the level fades gradually
        // below.
        mTimeAbove = 0.0f;
    }
    const float limit = get_current_limit_time_s();
    const float max_time = get_current_max_time_s();
    // Guards the divisions by max_time and leaves the level alone when no time has passed.
    if (dt > 0.0f && max_time > 0.0f) {
        if (mTimeAbove > limit) {
            if (mLevel < 1.0f) {
                // At 20000 ft the level takes 1200 s beyond the limit to reach 1. Recovery runs at
                // twice the rate for the altitude then flown.
                mLevel += dt / max_time;
            }
        } else if (mLevel > 0.0f) {
            mLevel -= 2.0f * dt / max_time;
        }
    }
    const bool internal = sim.get_int(DataId::graphics_view_view_is_external) == 0;
    if (mBreath) {
        if (mLevel > 0.0f && internal) {
            float gain = Helpers::limit_between(sim.get_float(DataId::operation_sound_fan_volume_ratio), 0.0f, 1.0f);
            // This second volume item scales the gain just where the host has it active; elsewhere
            // its value is not read.
            if (sim.is_data_active(DataId::valdren_sound_master_volume_knob)) {
                gain *= sim.get_float(DataId::valdren_sound_master_volume_knob);
            }
            if (sim.get_int(DataId::operation_sound_has_sound) == 0) {
                gain = 0.0f;
            }
            mBreath->set_gain(gain * mLevel);
            if (!mBreath->is_playing()) {
                mBreath->play(true);
            }
        } else if (mBreath->is_playing()) {
            mBreath->stop();
        }
    }
    if (mTunnel) {
        // An outside view shows no darkening, but the level is kept and returns with the inside
        // view.
        mTunnel->set_ratio(internal ? mLevel : 0.0f);
    }
}

int HypoxiaEffect::get_message(char* buffer) const
{
    if (!hypoxia_on()) {
        return 0;
    }
    std::string text;
    // Actual symptoms take precedence over the early warning. That one needs a limit under 1200 s:
    // 20000 ft with 600 s brings it, 15000 ft with 2400 s does not.
    if (is_running()) {
        text = "You're above the minimum safe altitude without oxygen. You're affected by hypoxia simptoms.";
    } else if (is_above_safe_altitude() && !is_oxygen_provided() && get_current_limit_time_s() < 1200.0f) {
        text = "At the current altitude without oxygen your time of useful consciousness is lower than 20 minutes. The "
               "more altitude you get the sooner you may start experiencing hypoxia.";
    } else {
        return 0;
    }
    text += mProviders.empty() ? " Descend to a safer altitude."
                               : " Descend to a safer altitude or turn on the oxygen system (if oxygen is available).";
    return TipMessage::copy(buffer, text.c_str());
}

} // namespace ZYR
