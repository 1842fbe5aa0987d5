#pragma once

#include <memory>

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class ISound;

// The propeller of one piston engine: a strike on the ground bends it until the hangar
// repairs it, the lever position carries over between flights, the blade-pitch range
// reaches the host, and a coarse blade at low airspeed makes its feathering noise.
class Propeller : public System
{
public:
    Propeller(int engine_number, ISimAdapter& adapter);
    ~Propeller() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;

    void set_can_be_bent(bool can_be_bent);
    void set_feather_pitch(float min, float max);
    void set_feather_multiplier_and_ref(float multiplier, float start_pitch, float end_pitch);
    void set_overhaul_price(float price);
    bool is_bent() const;
    int get_engine_number() const;

private:
    DataId separation_failure_id() const;
    DataId seizure_failure_id() const;
    void detect_strike();
    // Plays the feathering noise; false when it should be silent.
    bool update_feather_sound(float dt, float volume);
    void stop_sound();

    int mEngineNumber;
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mFeatherSound;
    bool mVariablePitch = false;
    bool mBent = false;
    bool mCanBeBent = true;
    float mMinPitch = -100.0f;
    float mMaxPitch = -100.0f;
    float mFeatherGainMultiplier = 1.0f;
    float mFeatherStartPitch = 0.0f;
    float mFeatherEndPitch = 0.0f;
};

} // namespace ZYR
