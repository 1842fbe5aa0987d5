/*
 * Ties one wheel's wear, chock and sounds to the host's gear data. update() drives it: it loads
 * the sounds when they are missing, pushes a failing state to the host, then lets the towing,
 * roll, rattle and chirp steps set gain and pitch from groundspeed, load and wheel rotation. Those
 * steps use the sound pointers unchecked and rely on update() having tested mSoundsLoaded first.
 * Rattles and chirp compare the present reading with the previous one, so both store their
 * readings at each call. The chock flag stands apart from this and feeds the ground-locking ratios
 * and the saved state.
 */
#include "airframe/Tire.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "airframe/EnginesStarted.h"
#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Written to the host's failure item while the tyre is failing; overhaul() writes 0 instead.
const int kHostFailed = 6;
// Highest file number tried, so at most rattle_n1.wav to rattle_n10.wav are loaded.
const unsigned kMaxRattles = 10;

const char* tire_name(TireType type)
{
    switch (type) {
        case TIRE_LEFT:
            return "Left Tire";
        case TIRE_RIGHT:
            return "Right Tire";
        case TIRE_FRONT:
            return "Front Tire";
        case TIRE_REAR:
            return "Rear Tire";
    }
    return "Tire";
}

// Not the enum's own numbering: the front tyre is 1 here but 2 in TireType, and the right one the
// reverse. The number ends up in the system id and so in the saved chock key, so renumbering would
// cut existing saved states off from their tyres.
int tire_index(TireType type)
{
    switch (type) {
        case TIRE_LEFT:
            return 0;
        case TIRE_FRONT:
            return 1;
        case TIRE_RIGHT:
            return 2;
        case TIRE_REAR:
            return 3;
    }
    return 0;
}

} // namespace

// mWasTouching starts from the host's present ground state, so an aircraft created standing on the
// ground is not taken for one that has just touched down. Host versions up to 10999 get a higher
// speed for full roll volume, 70 instead of 50.
Tire::Tire(ISimAdapter& adapter, TireType type, DataId failure, unsigned gear_index, bool handles_chocks)
    : System(adapter)
    , mType(type)
    , mFailureId(failure)
    , mGearIndex(gear_index)
    , mHandlesChocks(handles_chocks)
    , mChockShown(handles_chocks)
    , mHostFailure(adapter, failure, kHostFailed,
                   "A tire is failing because of a default X-Plane failure (Flight -> Edit Failures)",
                   "Tire failing (Flight -> Edit Failures)")
    , mWasTouching(adapter.get_int(DataId::flightmodel_failures_onground_any) != 0)
    , mRollMaxGs(adapter.get_sim_version() <= 10999 ? 70.0f : 50.0f)
{
    add_failure(mHostFailure);
    set_id(Helpers::format("system.tires.tire[%d]", get_tire_id()));
    set_name(tire_name(type));
    MaintenanceAction* action = get_overhaul_action();
    action->set_action_label_callback([](std::string& text) { text = "Fix"; });
    action->set_price(200.0f);
    action->set_required_minutes(30);
    // The limits match the status texts below: a sound tyre at 0.75 can be fixed, is not urgent
    // and reads "Some wearing is visible"; at 0.6 or less the job becomes urgent.
    action->set_availability_callback([this] { return get_status() <= 0.9f; });
    action->set_urgent_callback([this] { return get_status() <= 0.6f || is_failing(); });
    action->set_status_string_callback([this](std::string& text) {
        const float status = get_status();
        if (status > 0.9f) {
            text = "Ok";
        } else if (status > 0.6f) {
            text = "Some wearing is visible";
        } else if (is_failing()) {
            text = "Flat";
        } else {
            text = "Replace recommended";
        }
    });
}

Tire::~Tire() = default;

void Tire::set_touchdown_sound_coeffgain(float gain)
{
    mTouchdownGain = gain;
}
void Tire::set_bumps_gain(float gain)
{
    mBumpsGain = gain;
}
void Tire::set_roll_max_gs(float groundspeed)
{
    mRollMaxGs = groundspeed;
}
void Tire::set_bumps_max_gs(float groundspeed)
{
    mBumpsMaxGs = groundspeed;
}
void Tire::set_price(float price)
{
    get_overhaul_action()->set_price(price);
}
TireType Tire::get_tire_type() const
{
    return mType;
}
int Tire::get_tire_id() const
{
    return tire_index(mType);
}
bool Tire::can_handle_chocks() const
{
    return mHandlesChocks;
}

// A replay hides the chock without changing mChockShown, so it shows again afterwards.
bool Tire::is_chock_visible() const
{
    if (get_adapter().get_int(DataId::operation_prefs_replay_mode) > 0) {
        return false;
    }
    return mHandlesChocks && mChockShown;
}

void Tire::set_chock_visible(bool visible)
{
    // Masking with mHandlesChocks keeps the flag false on a tyre that carries no chock, whatever
    // the caller asks for.
    mChockShown = mHandlesChocks && visible;
}

bool Tire::is_on_ground() const
{
    // A tyre that is pressed in carries weight, so any deflection above zero counts as ground
    // contact.
    return get_adapter().get_float(DataId::flightmodel2_gear_tire_vertical_deflection_mtr,
                                   static_cast<int>(mGearIndex)) > 0.0f;
}

std::size_t Tire::get_rattle_count() const
{
    return mRattles.size();
}

// The chirp, towing and roll sounds are all or nothing: if one is missing the others are released
// and mSoundsLoaded stays false, which keeps update() away from the null pointers. Rattles are
// optional, and an empty list merely means none is played.
void Tire::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mChirp = SoundLoader::load(sim, "tire_chirp.wav", EQUALIZER_EXTERNAL);
    mTowing = SoundLoader::load(sim, "tires_towing.wav", EQUALIZER_EXTERNAL);
    mRoll = SoundLoader::load(sim, "groundroll/roll.wav", EQUALIZER_EXTERNAL);
    if (!mChirp || !mTowing || !mRoll) {
        mChirp.reset();
        mTowing.reset();
        mRoll.reset();
        return;
    }
    // Numbering must have no gaps. With files 1, 2 and 4 present the loop stops at 3 and two
    // rattles are loaded.
    for (unsigned i = 1; i <= kMaxRattles; ++i) {
        const std::string name = "groundroll/rattle_n" + std::to_string(i) + ".wav";
        if (!Helpers::file_exists(SoundLoader::path_of(sim, name.c_str()).c_str())) {
            break;
        }
        mRattles.push_back(SoundLoader::load(sim, name.c_str(), EQUALIZER_EXTERNAL));
    }
    SoundLoader::place(sim, mChirp.get(), get_x(), get_y(), get_z());
    SoundLoader::place(sim, mTowing.get(), get_x(), get_y(), get_z());
    SoundLoader::place(sim, mRoll.get(), get_x(), get_y(), get_z());
    for (auto& rattle : mRattles) {
        SoundLoader::place(sim, rattle.get(), get_x(), get_y(), get_z());
    }
    mSoundsLoaded = true;
}

// Uses the pointers without a null check, so call it only while mSoundsLoaded is true, as both
// callers do.
void Tire::stop_all_sounds()
{
    for (auto& rattle : mRattles) {
        rattle->stop();
    }
    mChirp->stop();
    mRoll->stop();
    mTowing->stop();
}

// Harmless to repeat, since the flag is cleared at the end. If update() runs again later it loads
// the sounds afresh.
void Tire::unload_sounds()
{
    if (!mSoundsLoaded) {
        return;
    }
    stop_all_sounds();
    mRattles.clear();
    mChirp.reset();
    mTowing.reset();
    mRoll.reset();
    mSoundsLoaded = false;
}

void Tire::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Tire::on_disable()
{
    System::on_disable();
    unload_sounds();
}

void Tire::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const bool paused = sim.is_sim_paused();
    if (!mSoundsLoaded) {
        load_sounds();
    }
    const bool sound_on = sim.get_int(DataId::operation_sound_sound_on) != 0;
    // Must come before the early return for a pause, or looping sounds would play on while the
    // simulator stands still.
    if ((paused || !sound_on) && mSoundsLoaded) {
        stop_all_sounds();
    }
    // Beyond this point the steps divide by dt, so a zero or negative frame time must not get
    // through.
    if (paused || dt <= 0.0f) {
        return;
    }
    // Repeated on each running frame while the tyre fails, so the host's item is set again if
    // something else cleared it.
    if (is_failing()) {
        sim.set_int(mFailureId, kHostFailed);
    }
    if (!mSoundsLoaded) {
        return;
    }
    float volume = Helpers::limit_between(sim.get_float(DataId::operation_sound_ground_volume_ratio), 0.0f, 1.0f);
    const float groundspeed = sim.get_float(DataId::flightmodel_position_groundspeed);
    // Towing and roll are called even with the sound switched off, because both take that as zero
    // speed: the towing sound stops and the roll level sinks towards zero instead of keeping an
    // old value.
    update_towing_sound(groundspeed, sound_on, dt);
    update_roll_sound(groundspeed, sound_on, volume, dt);
    const float deploy = sim.get_float(DataId::aircraft_parts_acf_gear_deploy, static_cast<int>(mGearIndex));
    if (!sound_on) {
        return;
    }
    update_rattles(groundspeed, volume, dt);
    // Applied after the roll and rattle steps, so the knob scales the chirp alone.
    if (sim.is_data_active(DataId::valdren_sound_master_volume_knob)) {
        volume *= sim.get_float(DataId::valdren_sound_master_volume_knob);
    }
    update_chirp(deploy, volume, dt);
}

// Audible only while no engine runs. Gain grows with speed up to 1 and then stays there: a
// groundspeed of 0.5 gives gain 0.5 and pitch 0.85 + 0.075 = 0.925.
void Tire::update_towing_sound(float groundspeed, bool sound_on, float dt)
{
    float speed = sound_on ? groundspeed : 0.0f;
    if (EnginesStarted::any_running(get_adapter())) {
        speed = 0.0f;
    }
    const float ratio = Helpers::limit_between(speed, 0.0f, 1.0f);
    if (ratio > 0.0f) {
        mTowing->set_gain(ratio);
        mTowing->set_pitch(0.85f + 0.15f * ratio);
        mTowing->update(dt);
        if (!mTowing->is_playing()) {
            mTowing->play(true);
        }
    } else {
        mTowing->stop();
    }
}

void Tire::update_roll_sound(float groundspeed, bool sound_on, float volume, float dt)
{
    mRollTarget = 0.0f;
    // A maximum of zero or less mutes the roll and also keeps the division below from running. At
    // 25 with a maximum of 50 the target is 0.5.
    if (get_adapter().get_int(DataId::flightmodel_failures_onground_any) != 0 && sound_on && mRollMaxGs > 0.0f) {
        mRollTarget = std::min(1.0f, groundspeed / mRollMaxGs);
    }
    if (!Helpers::float_eq(mRollLevel, mRollTarget)) {
        // Closes the share dt of the gap, so the sound swells and fades over a few seconds. With
        // dt 0.02 a gap of 1.0 moves the level by 0.02.
        mRollLevel += (mRollTarget - mRollLevel) * dt;
    }
    if (mRollLevel > 0.0f) {
        mRoll->set_gain(mRollLevel * volume * mRollGain);
        mRoll->set_pitch(0.7f + 0.3f * mRollLevel);
        if (!mRoll->is_playing()) {
            mRoll->play(true);
        }
        mRoll->update(dt);
    } else {
        mRoll->stop();
    }
}

// Plays a random rattle when the load on the tyre jumps. The jump is measured as force change per
// second: from 3000 to 3300 in 0.02 s makes 15000, above the limit of 10000, while a change of 100
// in the same time makes 5000 and stays silent.
void Tire::update_rattles(float groundspeed, float volume, float dt)
{
    const ISimAdapter& sim = get_adapter();
    const int gear = static_cast<int>(mGearIndex);
    const float force = sim.get_float(DataId::flightmodel2_gear_tire_vertical_force_n_mtr, gear);
    const bool parked = sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) > 0.0f;
    const double now = sim.get_elapsed_time();
    // Setting or releasing the parking brake can shift the load by itself, so rattles wait 0.25 s
    // after a change.
    if (parked != mWasParked) {
        mParkingChangeTime = now;
    }
    // Scales loudness with speed: silent below 0.3, then proportional, then full from mBumpsMaxGs
    // on. At 15 with the default limit of 30 it is 0.5.
    float bump = 1.0f;
    if (groundspeed < 0.3f) {
        bump = 0.0f;
    } else if (groundspeed < mBumpsMaxGs) {
        bump = groundspeed / mBumpsMaxGs;
    }
    if (!mRattles.empty()) {
        // A previous force of -1000 means there is no earlier reading yet, so the first frame
        // cannot produce a false jump.
        if (mPreviousForce > -1000.0f && now - mParkingChangeTime > 0.25 && bump > 0.0f &&
            std::fabs(force - mPreviousForce) / dt > 10000.0f) {
            ISound& rattle = *mRattles[Random::draw() % mRattles.size()];
            // A rattle that is still playing is left to finish rather than restarted, so this jump
            // then adds no sound.
            if (!rattle.is_playing()) {
                const float roll = mRollMaxGs > 0.0f ? 0.8f * groundspeed / mRollMaxGs : 0.0f;
                rattle.set_gain(bump * (roll + 0.2f) * mBumpsGain * volume);
                // Random pitch from 0.50 to 0.99, so that a repeated file does not sound the same
                // each time.
                rattle.set_pitch(0.5f + static_cast<float>(Random::draw() % 50) / 100.0f);
                rattle.play(false);
            }
        }
        for (auto& rattle : mRattles) {
            if (rattle->is_playing()) {
                rattle->update(dt);
            }
        }
    }
    // Stored even when nothing was played, so the next call compares with the frame just before
    // it.
    mPreviousForce = force;
    mWasParked = parked;
}

// Plays the touchdown squeal when the wheel is spun up by the ground. All readings are refreshed
// on each call, because both the spin-up and the moment of contact are found by comparing with the
// last one.
void Tire::update_chirp(float deploy, float volume, float dt)
{
    const ISimAdapter& sim = get_adapter();
    const int gear = static_cast<int>(mGearIndex);
    const float rotation = sim.get_float(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, gear);
    float strength = 0.0f;
    if (rotation > mPreviousRotation) {
        // Spin-up rate scaled by the gear's extension. With deploy 1, a rise of 80 rad/s within
        // 0.02 s is 4000 per second and gives 1.0; anything above 1.2 is cut. A wheel that is
        // slowing down gives 0.
        strength = std::min(1.2f, deploy * (rotation - mPreviousRotation) / dt / 4000.0f);
    }
    mPreviousRotation = rotation;
    // A host before 11 has no ground-contact items: there the tyre touches when the ground
    // pushes it, whatever the surface.
    const bool touching = sim.get_sim_version() > 10999
        ? sim.get_int(DataId::flightmodel2_gear_on_ground, gear) != 0 &&
            sim.get_int(DataId::flightmodel2_gear_on_grass, gear) == 0 &&
            sim.get_int(DataId::flightmodel2_gear_on_noisy, gear) == 0
        : sim.get_float(DataId::flightmodel2_gear_tire_vertical_force_n_mtr, gear) > 0.0f;
    // Needs the change from not touching to touching, so a wheel that keeps rolling does not chirp
    // again. The rotation limit leaves out a wheel that hardly turns.
    if (touching && !mWasTouching && rotation > 2.0f && !mChirp->is_playing()) {
        mChirp->set_pitch(0.9f + 0.05f * strength + static_cast<float>(Random::draw() % 100) / 1000.0f);
        mChirp->set_gain(volume * strength * mTouchdownGain);
        mChirp->play(false);
    }
    mWasTouching = touching;
    mChirp->update(dt);
}

void Tire::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    // The key exists only for tyres that take a chock, and load_state() has the same condition.
    if (mHandlesChocks) {
        receiver.set_bool((std::string(id()) + ".chocks").c_str(), mChockShown);
    }
}

void Tire::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    if (!mHandlesChocks) {
        return;
    }
    // When this check answers true the chock is removed regardless of the saved value. Otherwise a
    // missing key keeps the present one.
    if (EnginesStarted::check(get_adapter())) {
        mChockShown = false;
        return;
    }
    const std::string key = std::string(id()) + ".chocks";
    if (provider.has_key(key.c_str())) {
        mChockShown = provider.get_bool(key.c_str());
    }
}

bool Tire::is_running() const
{
    return true;
}

void Tire::overhaul()
{
    System::overhaul();
    // Clears the host's side as well; restoring the status alone would leave the host's failure
    // item set.
    get_adapter().set_int(mFailureId, 0);
}

// Only the left tyre's chock asks for the left side, and only the right tyre's for the right. A
// front or rear chock can be visible but requests no locking here.
float Tire::get_left_ground_locking_request_ratio() const
{
    return mType == TIRE_LEFT && mHandlesChocks && mChockShown ? 1.0f : 0.0f;
}

float Tire::get_right_ground_locking_request_ratio() const
{
    return mType == TIRE_RIGHT && mHandlesChocks && mChockShown ? 1.0f : 0.0f;
}

} // namespace ZYR
