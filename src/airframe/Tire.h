/*
 * Joins three roles in one class: a maintainable system with wear and failure, a source of
 * ground-locking requests through its chock, and the owner of the wheel's sounds. The setters tune
 * loudness and may be called at any time, as update() reads their values afresh on each run.
 */
#pragma once
#include <memory>
#include <vector>

#include "airframe/IGroundLockingRequest.h"
#include "airframe/TireType.h"
#include "core/system/IntDatarefBasedFailure.h"
#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class ISound;

// One wheel's tyre: wears, mirrors the host's tyre failure, may carry a chock
// that holds the parked aircraft, and plays the wheel's sounds.
class Tire : public System, public IGroundLockingRequest
{
public:
    // gear_index picks this wheel's entry in the host's per-gear arrays; failure names the host
    // item that is both watched and written.
    Tire(ISimAdapter& adapter, TireType type, DataId failure, unsigned gear_index, bool handles_chocks);
    ~Tire() override;

    void set_touchdown_sound_coeffgain(float gain);
    void set_bumps_gain(float gain);
    // Groundspeed at which the roll sound reaches full level; zero or less mutes it.
    void set_roll_max_gs(float groundspeed);
    // Groundspeed from which rattles play at full strength.
    void set_bumps_max_gs(float groundspeed);
    void set_price(float price);
    TireType get_tire_type() const;
    int get_tire_id() const;
    bool can_handle_chocks() const;
    bool is_chock_visible() const;
    void set_chock_visible(bool visible);
    bool is_on_ground() const;
    void load_sounds();
    void unload_sounds();
    std::size_t get_rattle_count() const;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;

    float get_left_ground_locking_request_ratio() const override;
    float get_right_ground_locking_request_ratio() const override;

private:
    void stop_all_sounds();
    void update_towing_sound(float groundspeed, bool sound_on, float dt);
    void update_roll_sound(float groundspeed, bool sound_on, float volume, float dt);
    void update_rattles(float groundspeed, float volume, float dt);
    void update_chirp(float deploy, float volume, float dt);

    TireType mType;
    DataId mFailureId;
    unsigned mGearIndex;
    bool mHandlesChocks;
    // Never true while mHandlesChocks is false.
    bool mChockShown;
    IntDatarefBasedFailure mHostFailure;
    bool mWasTouching = false;
    float mTouchdownGain = 1.0f;
    float mBumpsGain = 1.0f;
    float mBumpsMaxGs = 30.0f;
    float mRollMaxGs;
    float mRollGain = 1.0f;
    float mRollTarget = 0.0f;
    // Smoothed value that follows mRollTarget and sets the gain and pitch of the roll sound.
    float mRollLevel = 0.0f;
    float mPreviousRotation = 0.0f;
    // -1000 marks that no force has been read yet.
    float mPreviousForce = -1000.0f;
    bool mWasParked = false;
    double mParkingChangeTime = 0.0;
    // True only while the chirp, towing and roll pointers are all set.
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mChirp;
    std::unique_ptr<ISound> mTowing;
    std::unique_ptr<ISound> mRoll;
    std::vector<std::unique_ptr<ISound>> mRattles;
};

} // namespace ZYR
