/*
 * Publishes smoothed copies of the host's landing and taxi light values and, with pulse lights
 * mounted and both switches on, lights the two lamps in turn. Each update reads the host into
 * targets, eases brightness and animation toward them and then takes the spill from the first
 * brightness element. A maintenance job toggles the mounting. The array getters point into this
 * object, so their contents change with update.
 */
#include "avionics/PulseLights.h"

#include <algorithm>
#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/System.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mActiveKey = "systems.PulseLights.active";

} // namespace

PulseLights::PulseLights(const ISimAdapter& adapter, const IRatioProvider& power)
    : mAdapter(adapter)
    , mPower(power)
    , mSwitchAction(new MaintenanceAction(adapter, [this] {
        // One job serves both directions; its texts and price are asked through callbacks and so
        // follow the current mounting.
        mMounted = !mMounted;
        return true;
    }))
{
    MaintenanceAction& job = *mSwitchAction;
    job.set_id("systems.PulseLights.action");
    job.set_item_label("Pulse Lights");
    job.set_action_label_callback([](std::string& text) { text = "Switch"; });
    job.set_description_callback(
        [this](std::string& text) { text = mMounted ? "Mount factory lights" : "Mount pulse lights"; });
    job.set_status_string_callback(
        [this](std::string& text) { text = mMounted ? "Pulse lights in use" : "Factory lights in use"; });
    // 500 to mount the pulse lights, 250 to go back to the factory ones.
    job.set_price_callback([this] { return mMounted ? 250.0f : 500.0f; });
    job.set_required_minutes(120);
    job.set_group_id(40);
    job.set_availability_callback([] { return true; });
    job.set_urgent_callback([] { return false; });
}

PulseLights::~PulseLights() = default;

void PulseLights::read_host(LightCopy& lamp, int animation_id, int brightness_id, int brightness_count) const
{
    // Only the elements the host has are asked for; the rest of each target stays 0.
    lamp.target_animation.fill(0.0f);
    // Any count other than the one asked for discards the whole array, so a partly filled one
    // never becomes a target.
    if (mAdapter.get_float_array(static_cast<DataId>(animation_id), lamp.target_animation.data(), 0,
                                 HOST_ANIMATION_SIZE) != HOST_ANIMATION_SIZE) {
        lamp.target_animation.fill(0.0f);
    }
    lamp.target_brightness.fill(0.0f);
    if (mAdapter.get_float_array(static_cast<DataId>(brightness_id), lamp.target_brightness.data(), 0,
                                 brightness_count) != brightness_count) {
        lamp.target_brightness.fill(0.0f);
    }
    // A peer's NaN stays out of the published copies.
    for (float& value : lamp.target_animation) {
        // Smoothing starts from the previous value, so a single NaN let in here would never leave
        // the copy again.
        value = std::isfinite(value) ? value : 0.0f;
    }
    for (float& value : lamp.target_brightness) {
        value = std::isfinite(value) ? value : 0.0f;
    }
}

void PulseLights::smooth(float* values, const float* targets, int count, float k)
{
    for (int i = 0; i < count; ++i) {
        // k is the share of the gap closed: with 0.2 a value at 0 heading for 1 reaches 0.2, then
        // 0.36.
        values[i] += k * (targets[i] - values[i]);
    }
}

void PulseLights::smooth_to_zero(float* values, int count, float k)
{
    for (int i = 0; i < count; ++i) {
        values[i] -= k * values[i];
    }
}

void PulseLights::update(float dt)
{
    // A pause also holds the maintenance job, whose update comes after this return.
    if (mAdapter.is_sim_paused()) {
        return;
    }
    mSwitchAction->update(dt);
    read_host(mLanding, DataId::graphics_animation_lights_airplane_landing_light,
              DataId::flightmodel2_lights_landing_lights_brightness_ratio, HOST_LANDING_BRIGHTNESS_SIZE);
    read_host(mTaxi, DataId::graphics_animation_lights_airplane_taxi_light,
              DataId::flightmodel2_lights_taxi_lights_brightness_ratio, HOST_TAXI_BRIGHTNESS_SIZE);
    // Capping dt at 0.25 s keeps k between 0 and 1, so a long frame lands on the target instead of
    // overshooting it. A frame of 0.05 s gives 0.2.
    const float k = std::min(0.25f, std::max(0.0f, dt)) * 4.0f;
    const bool landing_on = mAdapter.get_int(DataId::cockpit2_switches_landing_lights_on) != 0;
    const bool taxi_on = mAdapter.get_int(DataId::cockpit2_switches_taxi_light_on) != 0;
    if (mMounted && landing_on && taxi_on) {
        // The landing lamp is lit below 1 s and the taxi lamp from there to 2 s; past 2 s the
        // cycle restarts at 0.
        mCycleTimer += dt;
        if (mCycleTimer > 2.0f) {
            mCycleTimer = 0.0f;
        }
        LightCopy& lit = mCycleTimer < 1.0f ? mLanding : mTaxi;
        LightCopy& dark = mCycleTimer < 1.0f ? mTaxi : mLanding;
        smooth(lit.brightness.data(), lit.target_brightness.data(), BRIGHTNESS_SIZE, k);
        smooth(lit.animation.data(), lit.target_animation.data(), ANIMATION_SIZE, k);
        smooth_to_zero(dark.brightness.data(), BRIGHTNESS_SIZE, k);
        // The animation goes dark at once, while the brightness above fades.
        dark.animation.fill(0.0f);
    } else {
        // With power on, a lamp switched off fades to 0 in its first brightness element, whatever
        // the host reports there. Without power the host's values stand. The targets are read
        // afresh each update, so the override has to be repeated each time.
        const bool powered = mPower.get_ratioprovider_value() > 0.0f;
        if (powered && !landing_on) {
            mLanding.target_brightness[0] = 0.0f;
        }
        if (powered && !taxi_on) {
            mTaxi.target_brightness[0] = 0.0f;
        }
        for (LightCopy* lamp : {&mLanding, &mTaxi}) {
            smooth(lamp->brightness.data(), lamp->target_brightness.data(), BRIGHTNESS_SIZE, k);
            smooth(lamp->animation.data(), lamp->target_animation.data(), ANIMATION_SIZE, k);
        }
        // The next pulsing therefore begins with the landing lamp.
        mCycleTimer = 0.0f;
    }
    // Taken after the smoothing, so the spill fades together with the published brightness.
    mLanding.spill = mLanding.brightness[0];
    mTaxi.spill = mTaxi.brightness[0];
}

void PulseLights::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(mActiveKey, mMounted ? 1 : 0);
    mSwitchAction->save_state(receiver);
}

void PulseLights::load_state(const IDataProvider& provider)
{
    if (provider.has_number(mActiveKey)) {
        // A missing key leaves the mounting as it is; a stored number other than 1 means factory
        // lights.
        mMounted = provider.get_int(mActiveKey) == 1;
    }
    mSwitchAction->load_state(provider);
}

void PulseLights::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

MaintenanceAction& PulseLights::get_switch_action() const
{
    // The job stays owned by this object, and its callbacks use this object, so the reference must
    // not be kept beyond its life.
    return *mSwitchAction;
}
bool PulseLights::is_mounted() const
{
    return mMounted;
}
float PulseLights::get_light_1_spill_ratio() const
{
    return mLanding.spill;
}
float PulseLights::get_light_2_spill_ratio() const
{
    return mTaxi.spill;
}
const float* PulseLights::get_light_1_brightness_array() const
{
    return mLanding.brightness.data();
}
const float* PulseLights::get_light_2_brightness_array() const
{
    return mTaxi.brightness.data();
}
const float* PulseLights::get_light_1_animation_array() const
{
    return mLanding.animation.data();
}
const float* PulseLights::get_light_2_animation_array() const
{
    return mTaxi.animation.data();
}

} // namespace ZYR
