#pragma once

#include "avionics/AvionicsComponent.h"
#include "avionics/RadioState.h"

namespace ZYR {

// One of the host's two ADF receivers (n = 1 the first, any other the second). Its power
// switch writes 2 (ADF mode) when on and always returns from the saved state.
class AdfRadio : public AvionicsComponent
{
public:
    AdfRadio(ISimAdapter& adapter, unsigned n);
    ~AdfRadio() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;

    void update(float dt) override;
    unsigned get_number() const;

private:
    unsigned mNumber;
    RadioState mState;
};

} // namespace ZYR
