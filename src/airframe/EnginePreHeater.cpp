/*
 * Turns show and hide requests into timed changes of two flags, visible and running, which the
 * ground lock, the cowl flaps and the sounds follow. The requests set timestamps, with -1 for
 * none, and update acts on them once the elapsed time has passed them. An engine counts only after
 * add_engine, since update asks the collected cylinders whether one runs and opens the collected
 * cowl flaps. The saved state holds the flags and the sound step but not the timers.
 */
#include "airframe/EnginePreHeater.h"

#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/EngineConfiguration.h"
#include "engine/PartSound.h"
#include "engine/StartLoopStopSounds.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"

namespace ZYR {

EnginePreHeater::EnginePreHeater(ISimAdapter& adapter)
    : System(adapter)
{
    set_id("system.engine.preheater");
    set_name("Engine Pre-heater");
}

EnginePreHeater::~EnginePreHeater() = default;

void EnginePreHeater::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void EnginePreHeater::visit(Cylinders& cylinders)
{
    mCylinders.push_back(&cylinders);
}

void EnginePreHeater::visit(CowlFlapsSystem& cowl_flaps)
{
    mCowlFlaps.push_back(&cowl_flaps);
}

// The engine passes its parts back through the visit overloads, which append, so calls for several
// engines add up. The pointers are not owned: the parts must outlive the updates that use them.
void EnginePreHeater::add_engine(EngineConfiguration& engine)
{
    engine.accept(*this);
}

// The cart appears at once but blows only after the delay: asked at 100 s, it starts in the first
// unpaused update after 101 s. Clearing the stop time keeps an earlier hide request from removing
// the cart again.
void EnginePreHeater::show_and_enable()
{
    mStopTime = -1.0;
    mStarting = true;
    mShuttingDown = false;
    mVisible = true;
    mStartTime = get_adapter().get_elapsed_time() + 1.0;
}

// A blowing cart stops heating now and stays visible until update hides it two seconds later; one
// that was not blowing goes at once. Dropping the start time cancels a start still waiting.
void EnginePreHeater::disable_and_hide()
{
    mStartTime = -1.0;
    mStarting = false;
    if (is_running()) {
        mRunning = false;
        mShuttingDown = true;
        mStopTime = get_adapter().get_elapsed_time() + 2.0;
    } else {
        mVisible = false;
        mRunning = false;
        mShuttingDown = false;
    }
}

void EnginePreHeater::enable_fast_warmup()
{
    if (is_running()) {
        mFastWarmupEnabled = true;
        mFastWarmupTime = 0.0f;
    }
}

void EnginePreHeater::update(float dt)
{
    System::update(dt);
    if (get_adapter().is_sim_paused()) {
        return;
    }
    const double now_s = get_adapter().get_elapsed_time();
    if (mStartTime > -1.0 && now_s > mStartTime && !is_running()) {
        mStartTime = -1.0;
        mRunning = true;
        mVisible = true;
        mStarting = false;
    }
    if (mStopTime > -1.0 && now_s > mStopTime && !is_running()) {
        mStopTime = -1.0;
        mVisible = false;
        mRunning = false;
        mShuttingDown = false;
    }
    // Timed by summed dt, not by the clock: with frames of 0.25 s the sum after four is 1.0, which
    // is not above the limit, so the fifth frame ends it.
    if (mFastWarmupEnabled) {
        mFastWarmupTime += dt;
        if (mFastWarmupTime > 1.0f) {
            mFastWarmupEnabled = false;
        }
    }
    bool engine_running = false;
    for (const Cylinders* cylinders : mCylinders) {
        engine_running = engine_running || cylinders->is_running();
    }
    if (engine_running) {
        // A running engine ends the heating at once; a pending start or stop goes on as timed.
        if (is_running()) {
            mVisible = false;
            mRunning = false;
        }
    } else if (mVisible) {
        // Repeated each frame while the cart is visible, blowing or not, so a handle moved
        // meanwhile goes back to fully open.
        for (CowlFlapsSystem* cowl_flaps : mCowlFlaps) {
            cowl_flaps->set_handle_ratio(1.0f);
        }
    }
    update_sounds(dt);
}

void EnginePreHeater::update_sounds(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (sim.get_sound_adapter() == nullptr) {
        return;
    }
    if (!mSoundsLoaded) {
        mStartSound = PartSound::create(sim, "engine_preheater_start.wav", EQUALIZER_EXTERNAL);
        mStopSound = PartSound::create(sim, "engine_preheater_stop.wav", EQUALIZER_EXTERNAL);
        mLoopSound = PartSound::create(sim, "engine_preheater_loop.wav", EQUALIZER_EXTERNAL);
        if (const ISimCamera* camera = sim.get_sim_camera()) {
            for (ISound* sound : {mStartSound.get(), mStopSound.get(), mLoopSound.get()}) {
                if (sound != nullptr) {
                    sound->set_position(*camera, get_x(), get_y(), get_z());
                }
            }
        }
        // Set even if a sample came back null, so a failed load is not tried again each frame; the
        // check below then keeps the cart silent.
        mSoundsLoaded = true;
    }
    if (!mStartSound || !mStopSound || !mLoopSound) {
        return;
    }
    const float gain = mSoundGain * PartSound::engine_volume(sim);
    for (ISound* sound : {mStartSound.get(), mStopSound.get(), mLoopSound.get()}) {
        sound->set_gain(gain);
        sound->update(dt);
    }
    mSoundState = StartLoopStopSounds::step(mSoundState, is_running(), *mStartSound, *mLoopSound, *mStopSound, nullptr);
}

void EnginePreHeater::on_disable()
{
    System::on_disable();
    // The samples are stopped but not released, so mSoundsLoaded stays true and they need no
    // second load.
    if (mSoundsLoaded) {
        for (ISound* sound : {mStartSound.get(), mStopSound.get(), mLoopSound.get()}) {
            if (sound != nullptr) {
                sound->stop();
            }
        }
    }
}

void EnginePreHeater::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string prefix = id();
    receiver.set_bool((prefix + ".running").c_str(), mRunning);
    receiver.set_bool((prefix + ".visible").c_str(), mVisible);
    receiver.set_int((prefix + ".soundstate").c_str(), static_cast<int>(mSoundState));
}

void EnginePreHeater::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string prefix = id();
    const std::string running = prefix + ".running";
    const std::string visible = prefix + ".visible";
    const std::string sound_state = prefix + ".soundstate";
    if (provider.has_key(running.c_str())) {
        mRunning = provider.get_bool(running.c_str());
    }
    if (provider.has_key(visible.c_str())) {
        mVisible = provider.get_bool(visible.c_str());
    }
    // A loop that was playing resumes through the start state on the next frame.
    if (provider.has_number(sound_state.c_str()) && provider.get_int(sound_state.c_str()) == 2) {
        mSoundState = 1;
    }
}

bool EnginePreHeater::is_running() const
{
    return mRunning && mVisible;
}

// Follows visibility, not heating: the request also stands through the start delay and the two
// seconds after a stop.
float EnginePreHeater::get_right_ground_locking_request_ratio() const
{
    return mVisible ? 1.0f : 0.0f;
}

float EnginePreHeater::get_left_ground_locking_request_ratio() const
{
    return get_right_ground_locking_request_ratio();
}

bool EnginePreHeater::is_visible() const
{
    return mVisible;
}

bool EnginePreHeater::is_starting() const
{
    return mStarting;
}

bool EnginePreHeater::is_shutting_down() const
{
    return mShuttingDown;
}

bool EnginePreHeater::is_transitioning() const
{
    return mStarting || mShuttingDown;
}

bool EnginePreHeater::is_fast_warmup_enabled() const
{
    return mFastWarmupEnabled;
}

// This setter and set_running skip the timers. Hiding also clears running, and running also shows
// the cart, while showing or stopping leaves the other flag alone.
void EnginePreHeater::set_visible(bool visible)
{
    mVisible = visible;
    if (!visible) {
        mRunning = false;
    }
}

void EnginePreHeater::set_running(bool running)
{
    mRunning = running;
    if (running) {
        mVisible = true;
    }
}

} // namespace ZYR
