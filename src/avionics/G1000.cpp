/*
 * Groups two GPS units and an optional autopilot into one component: saving, loading and overhaul
 * are passed on to each, and a failure of any part counts as a failure of the whole. The autopilot
 * pointer is null when none was asked for, hence the test before each use.
 */
#include "avionics/G1000.h"

#include "avionics/Autopilot.h"
#include "avionics/Gps.h"
#include "host/ISimAdapter.h"

namespace ZYR {

G1000::G1000(ISimAdapter& adapter)
    : G1000(adapter, false)
{
}

G1000::G1000(ISimAdapter& adapter, bool with_autopilot)
    : AvionicsComponent(adapter)
    , mGps1(new Gps(adapter, 1))
    , mGps2(new Gps(adapter, 2))
    , mAutopilot(with_autopilot ? new Autopilot(adapter) : nullptr)
{
    set_name(with_autopilot ? "G1000 + GFC700 Autopilot" : "G1000");
    set_id("system.avionics.g1000");
}

G1000::~G1000() = default;

void G1000::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mGps1->save_state(receiver);
    mGps2->save_state(receiver);
    if (mAutopilot) {
        mAutopilot->save_state(receiver);
    }
}

void G1000::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mGps1->load_state(provider);
    mGps2->load_state(provider);
    if (mAutopilot) {
        mAutopilot->load_state(provider);
    }
    ISimAdapter& adapter = get_adapter();
    // Loading turns on both COM and both NAV radios, whatever the provider held.
    for (DataId power : {DataId::cockpit2_radios_actuators_com1_power, DataId::cockpit2_radios_actuators_com2_power,
                         DataId::cockpit2_radios_actuators_nav1_power, DataId::cockpit2_radios_actuators_nav2_power}) {
        adapter.set_int(power, 1);
    }
}

bool G1000::is_failing() const
{
    return System::is_failing() || mGps1->is_failing() || mGps2->is_failing() ||
        (mAutopilot && mAutopilot->is_failing());
}

const char* G1000::get_failure_label() const
{
    // The first failing part in this order supplies the label: with GPS 2 and the autopilot both
    // failing, GPS 2 is shown.
    if (mGps1->is_failing()) {
        return mGps1->get_failure_label();
    }
    if (mGps2->is_failing()) {
        return mGps2->get_failure_label();
    }
    if (mAutopilot && mAutopilot->is_failing()) {
        return mAutopilot->get_failure_label();
    }
    // Also reached when nothing fails.
    return System::get_failure_label();
}

// Covers the same parts that is_failing asks; a part added to one belongs in both.
void G1000::overhaul()
{
    System::overhaul();
    mGps1->overhaul();
    mGps2->overhaul();
    if (mAutopilot) {
        mAutopilot->overhaul();
    }
}

} // namespace ZYR
