#pragma once

#include "avionics/AvionicsComponent.h"
#include "avionics/RadioState.h"

namespace ZYR {

// The host's DME receiver. At load it is switched on unless its saved power switch is to return.
class DME : public AvionicsComponent
{
public:
    explicit DME(ISimAdapter& adapter);
    ~DME() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;

    void set_save_power_state(bool save);

private:
    bool mSavePowerState = false;
    RadioState mState;
};

} // namespace ZYR
