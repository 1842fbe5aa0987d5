/*
 * Binds one navigation radio to the host's frequencies, power switch and failure, chosen by its
 * number. Saving and loading leave the frequencies and power to RadioState and handle the two DME
 * selectors here, all under keys built from the id.
 */
#include "avionics/NavRadio.h"

#include "core/IDataReceiver.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// A number of 1 picks the first radio's host items; any other picks the second's, while the name
// and id carry the number as given.
NavRadio::NavRadio(ISimAdapter& adapter, unsigned n)
    : AvionicsComponent(adapter)
    , mNumber(n)
    , mState(adapter,
             n == 1 ? DataId::cockpit2_radios_actuators_nav1_frequency_hz
                    : DataId::cockpit2_radios_actuators_nav2_frequency_hz,
             n == 1 ? DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz
                    : DataId::cockpit2_radios_actuators_nav2_standby_frequency_hz,
             n == 1 ? DataId::cockpit2_radios_actuators_nav1_power : DataId::cockpit2_radios_actuators_nav2_power)
{
    set_name(Helpers::format("Navigation Radio %u", n));
    set_id(Helpers::format("system.avionics.nav%u", n));
    set_failure_id(n == 1 ? DataId::operation_failures_rel_nav1 : DataId::operation_failures_rel_nav2);
}

NavRadio::~NavRadio() = default;

void NavRadio::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string key = id();
    mState.save(key, receiver);
    // The DME selectors do not depend on the radio number, so each instance stores the same host
    // values under its own keys.
    receiver.set_int((key + ".dme_distance_time").c_str(),
                     get_adapter().get_int(DataId::cockpit_switches_dme_distance_or_time));
    receiver.set_int((key + ".dme_nav_sel").c_str(),
                     get_adapter().get_int(DataId::cockpit_switches_dme_radio_selector));
}

void NavRadio::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = id();
    mState.load_frequencies(key, provider);
    // The flag from set_save_power_state is used here, so it must be set before loading.
    mState.load_power(key, provider, mSavePowerState, 1);
    RadioState::restore(get_adapter(), provider, key + ".dme_distance_time",
                        DataId::cockpit_switches_dme_distance_or_time);
    RadioState::restore(get_adapter(), provider, key + ".dme_nav_sel", DataId::cockpit_switches_dme_radio_selector);
}

// Needs both a running component and the radio's own power switch; a healthy radio switched off is
// not running.
bool NavRadio::is_running() const
{
    return AvionicsComponent::is_running() && mState.get_power() != 0;
}

void NavRadio::set_power_switch(bool on)
{
    mState.set_power(on ? 1 : 0);
}

void NavRadio::set_save_power_state(bool save)
{
    mSavePowerState = save;
}

unsigned NavRadio::get_number() const
{
    return mNumber;
}

} // namespace ZYR
