#pragma once

#include "avionics/AvionicsComponent.h"

namespace ZYR {

// The host's autopilot. It fixes the altitude step and the bank mode once, and brings
// the selected altitudes back to whole hundreds of feet once the dial has rested 1 s.
class Autopilot : public AvionicsComponent
{
public:
    explicit Autopilot(ISimAdapter& adapter);
    ~Autopilot() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;

    // Written by the first update only.
    void set_bank_mode(int mode);
    void set_round_altitude(bool round);

private:
    void round_to_hundreds(DataId id);

    bool mAltitudeStepWritten = false;
    bool mBankModeWritten = false;
    bool mRoundAltitude = true;
    int mBankMode = 3;
    float mQuietTime = 0.0f;
    float mLastAltitude = 0.0f;
    float mLastHeldAltitude = 0.0f;
};

} // namespace ZYR
