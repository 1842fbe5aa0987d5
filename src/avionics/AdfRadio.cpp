/*
 * Ties one host ADF receiver to the avionics power and failure logic. The constructor chooses the
 * host items once; after that mState handles frequencies and power, while the base classes handle
 * the rest of the state.
 */
#include "avionics/AdfRadio.h"

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// n goes into the name and id as given, even though any value but 1 selects the second receiver's
// items.
AdfRadio::AdfRadio(ISimAdapter& adapter, unsigned n)
    : AvionicsComponent(adapter)
    , mNumber(n)
    , mState(adapter,
             n == 1 ? DataId::cockpit2_radios_actuators_adf1_frequency_hz
                    : DataId::cockpit2_radios_actuators_adf2_frequency_hz,
             n == 1 ? DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz
                    : DataId::cockpit2_radios_actuators_adf2_standby_frequency_hz,
             n == 1 ? DataId::cockpit2_radios_actuators_adf1_power : DataId::cockpit2_radios_actuators_adf2_power)
{
    set_name(Helpers::format("ADF Receiver %u", n));
    set_id(Helpers::format("system.avionics.adf%u", n));
    set_failure_id(n == 1 ? DataId::operation_failures_rel_adf1 : DataId::operation_failures_rel_adf2);
}

AdfRadio::~AdfRadio() = default;

void AdfRadio::update(float dt)
{
    AvionicsComponent::update(dt);
}

void AdfRadio::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    // The id is the prefix handed over for saving and loading, so both must see the same one.
    mState.save(id(), receiver);
}

void AdfRadio::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mState.load_frequencies(id(), provider);
    mState.load_power(id(), provider, true, 2);
}

// Needs both the base component running and the receiver's own power above 0, so switching to 0 is
// enough to stop it.
bool AdfRadio::is_running() const
{
    return AvionicsComponent::is_running() && mState.get_power() > 0;
}

void AdfRadio::set_power_switch(bool on)
{
    mState.set_power(on ? 2 : 0);
}

unsigned AdfRadio::get_number() const
{
    return mNumber;
}

} // namespace ZYR
