/*
 * Turns an on-signal into lagged light and glow levels while the lamp wears out. Each update runs
 * the base system first, then picks a target from signal, failure and remaining life and moves
 * both levels towards it; the getters apply the dimmer on top. The wear objects are built on the
 * first update, so a saved lifetime must be loaded before that to shape the wear.
 */
#include "avionics/Lamp.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/MaintenanceAction.h"
#include "core/Random.h"
#include "core/system/TimeDamage.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

// The lifetime is drawn from 20.0 to 29.9 h and the phase from 0 to 0.999 s, so lamps built alike
// age and flicker differently. The signal is held by reference and must outlive the lamp.
Lamp::Lamp(ISimAdapter& adapter, const IRatioProvider& on_signal, unsigned index, const char* name)
    : System(adapter)
    , mOnSignal(on_signal)
    , mLifetime(20.0f + static_cast<float>(Random::draw() % 100) / 10.0f)
    , mIndex(index)
    , mPhase(static_cast<float>(Random::draw() % 1000) / 1000.0f)
{
    set_name(name);
    set_id(Helpers::format("systems.lamp[%u]", index));
    MaintenanceAction& job = *get_overhaul_action();
    const std::string description = Helpers::format("Replace %s lamp", name);
    job.set_action_label_callback([](std::string& text) { text = "Replace"; });
    job.set_description_callback([description](std::string& text) { text = description; });
    job.set_required_minutes(5);
    job.set_price(5.0f);
    job.set_availability_callback([this] { return is_failing() || is_blinking(); });
    job.set_status_string_callback(
        [this](std::string& text) { text = is_failing() ? "Failed" : (is_blinking() ? "Going to fail" : "OK"); });
}

Lamp::~Lamp() = default;

void Lamp::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// Covers k * 20 of the remaining gap: 40 % for k = 0.02 and all of it at 0.05, the caller's cap,
// beyond which it would overshoot. The last 0.001 snaps to 0, so a lamp switched off goes fully
// dark.
float Lamp::lag(float value, float target, float k)
{
    const float next = value + (target - value) * k * 20.0f;
    return target <= 0.0f && next <= 0.001f ? 0.0f : next;
}

void Lamp::update(float dt)
{
    ISimAdapter& adapter = get_adapter();
    if (!mTimeDamage) {
        mTimeDamage.reset(new TimeDamage(*this, adapter, 0.0f, mLifetime * 3600.0f));
        add_damage(*mTimeDamage);
        mLowStatusFailure.reset(new LowStatusFailure(*this, 0.0f));
        add_failure(*mLowStatusFailure);
        mTapSound = PartSounds::create_named(adapter, "finger_tap.wav", EQUALIZER_INTERNAL);
    }
    if (mEngineCount < 0) {
        mEngineCount = Helpers::engine_count(adapter);
    }
    if (mTapSound) {
        mTapSound->set_gain(RunningEngines::any(adapter, mEngineCount) ? 0.4f : 0.6f);
    }
    System::update(dt);
    if (adapter.is_sim_paused()) {
        return;
    }
    mTimeDamage->update(dt);

    const float on = mOnSignal.get_ratioprovider_value();
    float target = on;
    const float life = get_status();
    // The negated test also turns a NaN signal into darkness.
    if (!(on > 0.0f) || is_failing()) {
        target = 0.0f;
    } else if (life > mFlickerThreshold) {
        mNextFlickerTime = -1.0f;
        mFlickerRemaining = -1.0f;
    } else {
        const float now = static_cast<float>(adapter.get_elapsed_time());
        // A due flicker holds the target at half until its 0.01 to 0.109 s are used up.
        if (now > mNextFlickerTime && mFlickerRemaining > 0.0f) {
            mFlickerRemaining -= dt;
            target = 0.5f;
        } else if (mFlickerRemaining <= 0.0f) {
            // The nearer its end, the sooner the next flicker.
            const float a = static_cast<float>(Random::draw() % 100);
            const float b = static_cast<float>(Random::draw() % 100);
            // With life 0.025, half the threshold, and a = 50, the wait is 2.5 s plus 0.01 s and
            // the phase.
            mNextFlickerTime = now + mPhase + 0.01f + a / 100.0f * (life / mFlickerThreshold) * 10.0f;
            mFlickerRemaining = b / 1000.0f + 0.01f;
        }
    }
    const float glow_target = target * adapter.get_float(DataId::graphics_misc_light_attenuation_2d) * 0.5f;
    const float k = std::min(0.05f, std::max(0.0f, dt));
    mLightRatio = lag(mLightRatio, target, k);
    mGlowRatio = lag(mGlowRatio, std::isfinite(glow_target) ? glow_target : 0.0f, k);
}

void Lamp::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float((std::string(id()) + ".lifetime").c_str(), mLifetime);
}

void Lamp::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".lifetime";
    // A missing, non-finite or non-positive value keeps the drawn lifetime.
    if (provider.has_number(key.c_str())) {
        const float lifetime = provider.get_float(key.c_str());
        if (std::isfinite(lifetime) && lifetime > 0.0f) {
            mLifetime = lifetime;
        }
    }
}

// Follows the signal, not the light, so a failed lamp that is switched on still counts as running.
bool Lamp::is_running() const
{
    return mOnSignal.get_ratioprovider_value() > 0.0f;
}

float Lamp::get_ratioprovider_value() const
{
    return get_light_ratio();
}

void Lamp::set_dim_provider(const IRatioProvider& dimmer)
{
    mDimmer = &dimmer;
}

float Lamp::get_light_ratio() const
{
    return mLightRatio * get_dim();
}

float Lamp::get_glow_ratio() const
{
    return mGlowRatio * get_dim();
}

// A dimmer at 0 gives 1.0, at 0.5 gives 0.8 and at 1 gives 0.6; without one the lamp is undimmed.
float Lamp::get_dim() const
{
    return mDimmer == nullptr ? 1.0f : 0.6f + 0.4f * (1.0f - mDimmer->get_ratioprovider_value());
}

bool Lamp::is_blinking() const
{
    return get_status() <= mFlickerThreshold;
}

void Lamp::set_tap(bool tap)
{
    if (!mTap && tap && mTapSound && !mTapSound->is_playing()) {
        mTapSound->play(false);
    }
    // Postpones the flicker by 1000 s times the remaining life: 50 s at 0.05, 10 s at 0.01. This
    // runs on every call with true, so a held tap keeps pushing it back.
    if (tap && mNextFlickerTime > -1.0f) {
        mNextFlickerTime = static_cast<float>(get_adapter().get_elapsed_time()) + get_status() * 1000.0f;
    }
    mTap = tap;
}

bool Lamp::get_tap() const
{
    return mTap;
}
unsigned Lamp::get_index() const
{
    return mIndex;
}
float Lamp::get_lifetime_h() const
{
    return mLifetime;
}
float Lamp::get_next_flicker_time() const
{
    return mNextFlickerTime;
}

} // namespace ZYR
