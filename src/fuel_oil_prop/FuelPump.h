/*
 * Turns a switch, a power source and a mixture lever into a requested fuel flow and a rotor speed
 * for one engine. update computes these once per unpaused frame and the getters return the stored
 * results, so a changed switch shows in them at the next update. Subclasses change the behaviour
 * through the virtual switch and target methods.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/LinearInterpolation.h"
#include "core/RatioProvider.h"
#include "core/system/System.h"
#include "engine/IFuelPump.h"
#include "host/DataId.h"

namespace ZYR {

class IMixtureDataProvider;
class IRatioProvider;
class ISound;

// The electric boost pump (or electric primer) of one piston engine: on while switched,
// powered and not failed in the host; delivers its flow times the mixture lever and
// owns the host's fuel-pump commands of its engine.
class FuelPump : public System, public IFuelPump
{
public:
    enum Type {
        ELECTRIC_FUEL_PUMP = 0,
        PRIMER = 1
    };

    FuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power, ISimAdapter& adapter,
             Type type);
    ~FuelPump() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;

    bool is_on() const override;
    virtual void set_switch(bool on);
    virtual void set_max_fuel_flow(float kgs);
    unsigned number() const override;
    virtual float get_target_fuelflow() const;
    virtual float get_target_rpm_ratio() const;

    bool is_switch_on() const;
    float get_max_fuel_flow() const;
    Type get_type() const;
    float get_requested_fuelflow() const;
    float get_flow_ratio() const;
    float get_rpm_ratio() const;
    const IRatioProvider& get_rpm_ratioprovider() const;
    void set_sounds_gain(float gain);
    DataId get_pump_simvar() const;
    void load_sounds();
    void unload_sounds();
    void update_sounds(float dt);

private:
    void register_commands();

    unsigned mNumber;
    // Both providers are held by reference and must outlive the pump.
    const IMixtureDataProvider& mMixtureProvider;
    const IRatioProvider& mPowerProvider;
    Type mType;
    int mEngineCount;
    // This and mPowered are samples taken by update; is_on relies on them between frames.
    bool mHostFailure = false;
    bool mPowered = false;
    bool mSwitchOn = false;
    float mMaxFuelFlow = 0.0f;
    // In kg/s after the mixture factor, while mMaxFuelFlow is before it.
    float mRequestedFuelflow = 0.0f;
    float mRpmRatio = 0.0f;
    RatioProvider mRpmRatioprovider;
    float mSoundsGain = 1.0f;
    unsigned mSoundState = 0;
    // True after a load attempt, even if some sounds are null.
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mStartSound;
    std::unique_ptr<ISound> mRunningSound;
    std::unique_ptr<ISound> mStopSound;
    LinearInterpolation mGainCurve;
    // One handle for a primer, six for a pump; the destructor unregisters them all.
    std::vector<unsigned> mCommandHandles;
};

} // namespace ZYR
