/*
 * Binds the host's DME frequencies and power switch to a RadioState, and saves and restores them
 * under this component's id.
 */
#include "avionics/DME.h"

#include "host/ISimAdapter.h"

namespace ZYR {

DME::DME(ISimAdapter& adapter)
    : AvionicsComponent(adapter)
    , mState(adapter, DataId::cockpit2_radios_actuators_dme_frequency_hz,
             DataId::cockpit2_radios_actuators_dme_standby_frequency_hz, DataId::cockpit2_radios_actuators_dme_power)
{
    set_name("DME");
    set_id("system.avionics.dme");
    set_failure_id(DataId::operation_failures_rel_dme);
}

DME::~DME() = default;

void DME::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mState.save(id(), receiver);
}

void DME::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mState.load_frequencies(id(), provider);
    // Uses whatever set_save_power_state has left; a call made after loading has no effect on this
    // load.
    mState.load_power(id(), provider, mSavePowerState, 1);
}

bool DME::is_running() const
{
    // The host's switch at 0 is enough to stop the DME, even when the base reports it running.
    return AvionicsComponent::is_running() && mState.get_power() != 0;
}

void DME::set_power_switch(bool on)
{
    mState.set_power(on ? 1 : 0);
}

void DME::set_save_power_state(bool save)
{
    mSavePowerState = save;
}

} // namespace ZYR
