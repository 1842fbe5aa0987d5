#pragma once

#include <memory>

#include "avionics/AvionicsComponent.h"

namespace ZYR {

class ComRadio;
class NavRadio;

// A GPS navigator of the host (n = 1 the first, any other the second) with its own COM and
// NAV receiver of the same number. The receivers are never updated: their failures count
// through the GPS, and they are saved, loaded and overhauled with it.
class Gps : public AvionicsComponent
{
public:
    Gps(ISimAdapter& adapter, unsigned n);
    ~Gps() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_failing() const override;
    const char* get_failure_label() const override;
    void overhaul() override;
    void set_power_switch(bool on) override;

    // True when the host has a power switch for the GPS itself.
    void set_has_power_switch(bool has);
    // False when standalone receivers of the same number save under the same ids: the
    // state is theirs, and a failure saved for them does not fail the GPS.
    void set_receivers_state_saved(bool saved);

private:
    unsigned mNumber;
    bool mHasPowerSwitch = false;
    bool mReceiversStateSaved = true;
    std::unique_ptr<ComRadio> mCom;
    std::unique_ptr<NavRadio> mNav;
};

} // namespace ZYR
