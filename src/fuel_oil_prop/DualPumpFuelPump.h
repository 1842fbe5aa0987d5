#pragma once

#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

// A main and an auxiliary electric pump behind one MAIN / OFF / AUX switch. After a
// stay at OFF, a power loss or a move to MAIN the pump runs as the auxiliary one
// until the reset button is pressed.
class DualPumpFuelPump : public FuelPump
{
public:
    enum Position : unsigned {
        MAIN = 0,
        OFF = 1,
        AUX = 2
    };

    DualPumpFuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                     ISimAdapter& adapter);
    ~DualPumpFuelPump() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The host's pump commands move the switch between MAIN and OFF.
    void set_switch(bool on) override;

    void set_switch_position(unsigned position);
    unsigned get_switch_position() const;
    bool is_main_on() const;
    bool is_aux_on() const;
    bool get_aux_reset_press() const;
    // Only the first dual pump of an aircraft takes the reset and aux commands.
    bool has_commands() const;

private:
    static unsigned clamped(unsigned position);

    // The commands have one pair of ids, so one live pump owns them.
    static const DualPumpFuelPump* mCommandsOwner;

    const IRatioProvider& mPower;
    unsigned mSwitchPosition = OFF;
    bool mAuxLatched = false;
    bool mMainOn = false;
    bool mAuxOn = false;
    bool mAuxResetPress = false;
    unsigned mResetCommandHandle = 0;
    unsigned mAuxCommandHandle = 0;
};

} // namespace ZYR
