#pragma once

#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

// An electric pump with a LOW and a HI setting; the base's switch is the LOW switch.
// HI delivers the high flow at full rotor speed, LOW the low flow at 95 %.
class DualSpeedFuelPump : public FuelPump
{
public:
    DualSpeedFuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                      ISimAdapter& adapter);
    ~DualSpeedFuelPump() override;

    void accept(ISystemVisitor& visitor) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // High flow f, low flow 0.8 f.
    void set_max_fuel_flow(float kgs) override;
    float get_target_fuelflow() const override;
    float get_target_rpm_ratio() const override;

    void set_flows(float low_kgs, float high_kgs);
    void set_high_switch(bool on);
    void set_low_switch(bool on);
    bool is_low_switch_on() const;
    bool is_high_switch_on() const;
    bool is_low_on() const;
    bool is_high_on() const;

private:
    bool mHighSwitch = false;
    float mLowFlow = 0.0f;
    float mHighFlow = 0.0f;
    unsigned mHighCommandHandle = 0;
};

} // namespace ZYR
