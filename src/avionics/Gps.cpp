/*
 * Joins the navigator and its two receivers into one unit: a failure of either receiver fails the
 * whole, and an overhaul reaches all three. Two flags set from outside decide whether the
 * receivers are saved with the unit and where its power switch acts.
 */
#include "avionics/Gps.h"

#include "avionics/ComRadio.h"
#include "avionics/NavRadio.h"
#include "helpers/Strings.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Gps::Gps(ISimAdapter& adapter, unsigned n)
    : AvionicsComponent(adapter)
    , mNumber(n)
    , mCom(new ComRadio(adapter, n))
    , mNav(new NavRadio(adapter, n))
{
    set_name(Helpers::format("GPS %u", n));
    set_id(Helpers::format("system.avionics.gps%u", n));
    set_failure_id(n == 1 ? DataId::operation_failures_rel_g430_gps1 : DataId::operation_failures_rel_g430_gps2);
}

Gps::~Gps() = default;

void Gps::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    // The flag is read at the time of the call, here and in load_state, so it must be set before
    // either runs.
    if (mReceiversStateSaved) {
        mCom->save_state(receiver);
        mNav->save_state(receiver);
    }
}

void Gps::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    if (mReceiversStateSaved) {
        mCom->load_state(provider);
        mNav->load_state(provider);
    }
}

bool Gps::is_failing() const
{
    return AvionicsComponent::is_failing() || mCom->is_failing() || mNav->is_failing();
}

const char* Gps::get_failure_label() const
{
    const bool first = mNumber == 1;
    // A failed receiver is named before a fault of the GPS itself, and COM before NAV: with both
    // receivers failed the label names COM.
    if (mCom->is_failing()) {
        return first ? "Com 1 receiver failed" : "Com 2 receiver failed";
    }
    if (mNav->is_failing()) {
        return first ? "Nav 1 receiver failed" : "Nav 2 receiver failed";
    }
    return System::get_failure_label();
}

void Gps::overhaul()
{
    AvionicsComponent::overhaul();
    mCom->overhaul();
    mNav->overhaul();
}

void Gps::set_power_switch(bool on)
{
    // With a switch of its own the unit writes just the host's GPS power, and the receivers'
    // switches stay as they are.
    if (mHasPowerSwitch) {
        get_adapter().set_int(mNumber == 1 ? DataId::cockpit2_radios_actuators_gps_power
                                           : DataId::cockpit2_radios_actuators_gps2_power,
                              on ? 1 : 0);
        return;
    }
    mCom->set_power_switch(on);
    mNav->set_power_switch(on);
}

void Gps::set_has_power_switch(bool has)
{
    mHasPowerSwitch = has;
}

void Gps::set_receivers_state_saved(bool saved)
{
    mReceiversStateSaved = saved;
}

} // namespace ZYR
