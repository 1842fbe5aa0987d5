#pragma once

#include "avionics/AvionicsComponent.h"
#include "avionics/RadioState.h"

namespace ZYR {

// One of the host's two NAV radios (n = 1 the first, any other the second) with the DME
// display mode and receiver selector. At load the radio is switched on unless its saved
// power switch is to return.
class NavRadio : public AvionicsComponent
{
public:
    NavRadio(ISimAdapter& adapter, unsigned n);
    ~NavRadio() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;

    // Restore the saved power switch at load instead of switching the radio on.
    void set_save_power_state(bool save);
    unsigned get_number() const;

private:
    unsigned mNumber;
    bool mSavePowerState = false;
    RadioState mState;
};

} // namespace ZYR
