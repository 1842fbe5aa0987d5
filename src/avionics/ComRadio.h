#pragma once

#include "avionics/AvionicsComponent.h"
#include "avionics/RadioState.h"

namespace ZYR {

// One of the host's two COM radios (n = 1 the first, any other the second), tuned in
// 8.33 kHz steps. At load the radio is switched on unless its saved power switch is to return.
class ComRadio : public AvionicsComponent
{
public:
    ComRadio(ISimAdapter& adapter, unsigned n);
    ~ComRadio() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;

    void set_save_power_state(bool save);
    unsigned get_number() const;

private:
    unsigned mNumber;
    bool mSavePowerState = false;
    RadioState mState;
};

} // namespace ZYR
