#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/RatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class IRatioProvider;

// An electric transfer pump that moves fuel from source tanks into one destination tank
// at a fixed rate. A full destination either stops the transfer or, when it may
// overflow, spills the fuel while a message tells the pilot to switch the pump off.
class ElectricFuelFeed : public System
{
public:
    ElectricFuelFeed(ISimAdapter& adapter, unsigned feed_number, const IRatioProvider& power, const std::string& name);
    ~ElectricFuelFeed() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    // Catches up on the fuel moved while the simulator was closed.
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    bool is_running() const override;

    void set_tank_from(unsigned tank);
    void set_tanks_from(std::initializer_list<unsigned> tanks);
    void set_tank_to(unsigned tank, float capacity_kg);
    void set_fuelflow_kgs(float kgs);
    void set_min_fuel_for_transfer_kg(float kg);
    void set_can_overflow(bool can_overflow);
    void set_switch(bool on);
    bool is_switch_on() const;
    void set_light_test(bool on);
    bool is_test_on() const;
    bool is_feeding() const;
    bool is_light_on() const;
    bool is_overflowing() const;
    const IRatioProvider& get_light_ratioprovider() const;
    const IRatioProvider& get_switch_ratioprovider() const;
    unsigned get_feed_number() const;

private:
    bool is_powered() const;
    float sources_kg() const;
    float tank_kg(unsigned tank) const;

    unsigned mFeedNumber;
    const IRatioProvider& mPowerProvider;
    std::vector<unsigned> mTanksFrom;
    unsigned mTankTo = 1;
    float mCapacityKg = 0.0f;
    float mFuelflowKgs = 0.01512f;
    float mMinFuelKg = 0.0f;
    bool mCanOverflow = true;
    bool mSwitchOn = false;
    bool mLightTest = false;
    bool mOverflowing = false;
    RatioProvider mLightRatioprovider;
    RatioProvider mSwitchRatioprovider;
    std::vector<unsigned> mActiveTanks;
    std::vector<float> mActiveAmounts;
};

} // namespace ZYR
