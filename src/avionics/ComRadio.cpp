/*
 * Ties a COM radio's frequencies and power switch to the host's values through RadioState, which
 * also saves and restores them.
 */
#include "avionics/ComRadio.h"

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// Any n other than 1 picks the second radio's values, while the name and id show n as given.
ComRadio::ComRadio(ISimAdapter& adapter, unsigned n)
    : AvionicsComponent(adapter)
    , mNumber(n)
    , mState(adapter,
             n == 1 ? DataId::cockpit2_radios_actuators_com1_frequency_hz_833
                    : DataId::cockpit2_radios_actuators_com2_frequency_hz_833,
             n == 1 ? DataId::cockpit2_radios_actuators_com1_standby_frequency_hz_833
                    : DataId::cockpit2_radios_actuators_com2_standby_frequency_hz_833,
             n == 1 ? DataId::cockpit2_radios_actuators_com1_power : DataId::cockpit2_radios_actuators_com2_power)
{
    set_name(Helpers::format("Communication Radio %u", n));
    set_id(Helpers::format("system.avionics.com%u", n));
    set_failure_id(n == 1 ? DataId::operation_failures_rel_com1 : DataId::operation_failures_rel_com2);
}

ComRadio::~ComRadio() = default;

void ComRadio::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mState.save(id(), receiver);
}

void ComRadio::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mState.load_frequencies(id(), provider);
    // The flag is read here, so set_save_power_state must be called before load_state to count.
    mState.load_power(id(), provider, mSavePowerState, 1);
}

bool ComRadio::is_running() const
{
    // The component has to be running and the host's power switch must not be 0.
    return AvionicsComponent::is_running() && mState.get_power() != 0;
}

void ComRadio::set_power_switch(bool on)
{
    mState.set_power(on ? 1 : 0);
}

void ComRadio::set_save_power_state(bool save)
{
    mSavePowerState = save;
}

unsigned ComRadio::get_number() const
{
    return mNumber;
}

} // namespace ZYR
