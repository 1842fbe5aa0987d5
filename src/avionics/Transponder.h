#pragma once

#include "avionics/AvionicsComponent.h"

namespace ZYR {

// The host's transponder. Switching it on only wakes a transponder that is off, so a mode
// above 1 survives the avionics master.
class Transponder : public AvionicsComponent
{
public:
    explicit Transponder(ISimAdapter& adapter);
    ~Transponder() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void set_power_switch(bool on) override;
};

} // namespace ZYR
