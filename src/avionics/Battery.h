#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/RatioProvider.h"
#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class IValueUpdater;
class SwitchClickSound;

// One battery of the aircraft over the host's charge, switch and voltage: self-discharge
// in flight and between flights, a three-position switch with a test light, clicks,
// disconnectable poles and a recharge job. As a power source it gives min(1, charge / 0.75).
class Battery : public System, public IRatioProvider
{
public:
    Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh);
    Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh, const char* name);
    ~Battery() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_position(float x, float y, float z) override;
    void overhaul() override;
    float get_ratioprovider_value() const override;

    void add_discharger(const IValueUpdater& discharger);
    void set_on_sound_path(const char* path);
    void set_off_sound_path(const char* path);
    void set_sound_gain(float gain);
    void set_min_maintenance_voltage(float volts);
    void set_disable_on_all_batteries_on_command(bool disable);
    void set_switch(bool on);
    // 0 on, 1 off, 2 test; clamped to 0..2.
    void set_tristate_switch(int position);
    int get_tristate_switch() const;
    bool get_switch() const;
    const IRatioProvider& get_testlight_ratioprovider() const;
    void set_connected(bool connected);
    bool is_connected() const;
    // 0 with a maximum charge of 0.
    float get_charge_ratio() const;
    float get_charge_wh() const;
    float get_max_charge_wh() const;
    float get_voltage() const;
    unsigned get_number() const;
    DataId get_failure_id() const;
    float get_discharge_rate() const;

private:
    // The summed ratio change of the dischargers over dt seconds.
    double discharge_sum(float dt) const;
    void add_charge_wh(double wh);

    bool mConnected = true;
    float mMinMaintenanceVoltage = 0.0f;
    float mMaxCharge;
    float mPreviousCharge;
    float mDischargeRate = 0.0f;
    float mSoundGain = 1.0f;
    bool mSoundCreated = false;
    bool mTestPosition = false;
    bool mNotOnToggleCommand = false;
    unsigned mNumber;
    unsigned mCommandHandle = 0;
    std::vector<const IValueUpdater*> mDischargers;
    std::string mOnSoundPath;
    std::string mOffSoundPath;
    RatioProvider mSwitchRatio;
    RatioProvider mTestlightRatio;
    std::unique_ptr<SwitchClickSound> mClick;
};

} // namespace ZYR
