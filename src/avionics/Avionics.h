#pragma once

#include <memory>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/RatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class AvionicsComponent;
class ISound;
class RatioTriggeredSound;

// The avionics master and bus over the host's avionics power: it takes over the host's
// avionics commands, plays the switch click and the power-up and power-down sounds, and
// updates, saves, loads, overhauls and visits its components, which it never owns.
class Avionics : public System, public IRatioProvider
{
public:
    Avionics(ISimAdapter& adapter, const IRatioProvider& power);
    ~Avionics() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;
    float get_ratioprovider_value() const override;

    void add_component(AvionicsComponent& component);
    void set_switch(bool on);
    bool is_switch_on() const;
    void set_emergency_power_source(const IRatioProvider& source);
    void set_has_master(bool has_master);
    void set_switch_sound_gain(float gain);
    void enable_passive_mode();
    bool is_passive_mode() const;
    void load_sounds();
    void unload_sounds();

private:
    bool is_powered() const;
    void switch_components(bool on);

    const IRatioProvider& mPower;
    const IRatioProvider* mEmergencyPower = nullptr;
    bool mSoundsLoaded = false;
    bool mPassiveMode = false;
    bool mHasMaster = true;
    int mLastPowered = 0;
    float mSwitchSoundGain = 1.0f;
    RatioProvider mMasterSwitch;
    std::unique_ptr<ISound> mPowerUp;
    std::unique_ptr<ISound> mPowerDown;
    std::unique_ptr<RatioTriggeredSound> mClick;
    std::vector<unsigned> mCommandHandles;
    std::vector<AvionicsComponent*> mComponents;
};

} // namespace ZYR
