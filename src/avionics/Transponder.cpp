/*
 * Treats the host's transponder mode as both the saved setting and the power switch. Saving and
 * loading go through the base class first, then handle code and mode under keys built from the id.
 * Mode 0 means off, both for is_running() and for set_power_switch().
 */
#include "avionics/Transponder.h"

#include "avionics/RadioState.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Transponder::Transponder(ISimAdapter& adapter)
    : AvionicsComponent(adapter)
{
    set_name("Transponder");
    set_id("system.avionics.transponder");
    set_failure_id(DataId::operation_failures_rel_xpndr);
}

Transponder::~Transponder() = default;

void Transponder::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string base = id();
    receiver.set_int((base + ".code").c_str(), get_adapter().get_int(DataId::cockpit_radios_transponder_code));
    receiver.set_int((base + ".mode").c_str(), get_adapter().get_int(DataId::cockpit_radios_transponder_mode));
}

void Transponder::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string base = id();
    // Restored only if saved; otherwise the host keeps its current code, and likewise its mode.
    RadioState::restore(get_adapter(), provider, base + ".code", DataId::cockpit_radios_transponder_code);
    RadioState::restore(get_adapter(), provider, base + ".mode", DataId::cockpit_radios_transponder_mode);
}

bool Transponder::is_running() const
{
    return AvionicsComponent::is_running() && get_adapter().get_int(DataId::cockpit_radios_transponder_mode) != 0;
}

void Transponder::set_power_switch(bool on)
{
    ISimAdapter& adapter = get_adapter();
    const int mode = adapter.get_int(DataId::cockpit_radios_transponder_mode);
    // A mode of 2 stays 2 when switched on again. Switching off writes 0, and the next switching
    // on then gives 1.
    if (on && mode <= 0) {
        adapter.set_int(DataId::cockpit_radios_transponder_mode, 1);
    } else if (!on && mode > 0) {
        adapter.set_int(DataId::cockpit_radios_transponder_mode, 0);
    }
}

} // namespace ZYR
