/*
 * Keeps one engine's oil pump and the host's failure item for it in step, in both directions. The
 * host's item is watched by a failure object registered with the base class, while the update
 * writes that item when the pump fails for another reason, and an overhaul clears it.
 */
#include "fuel_oil_prop/OilPump.h"

#include <string>

#include "core/system/IntDatarefBasedFailure.h"
#include "core/system/MaintenanceAction.h"
#include "engine/WearText.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OilPump::OilPump(ISimAdapter& adapter, unsigned engine)
    : System(adapter)
    , mEngineNumber(engine)
{
    set_id("system.engine[" + std::to_string(engine) + "].oil.pump");
    set_name("Oil Pump #" + std::to_string(engine + 1));
    mHostFailure.reset(new IntDatarefBasedFailure(
        adapter, get_oilpump_failure_id(), 6,
        "The oil pump is failing because of a default X-Plane failure (Flight -> Edit Failures)",
        "Oil pump failing (Flight -> Edit Failures)"));
    add_failure(*mHostFailure);

    MaintenanceAction& action = *get_overhaul_action();
    action.set_action_label_callback([](std::string& text) { text = "Overhaul"; });
    action.set_status_string_callback([this](std::string& text) { text = WearText::of_status(get_status()); });
    action.set_availability_callback([this] { return get_status() < 0.7f; });
    action.set_urgent_callback([this] { return get_status() < 0.3f; });
    action.set_price(500.0f);
}

// Defined here because the header only declares IntDatarefBasedFailure, and the unique_ptr needs
// the complete type to delete it.
OilPump::~OilPump() = default;

DataId OilPump::get_oilpump_failure_id() const
{
    // The host has eight items: engines past the eighth share the last, not the first engine's.
    const unsigned item = mEngineNumber < 7 ? mEngineNumber : 7u;
    // Relies on the eight failure items following one another in DataId: engine index 2 gives the
    // first item plus 2.
    return static_cast<DataId>(static_cast<int>(DataId::operation_failures_rel_oilpmp0) + static_cast<int>(item));
}

void OilPump::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    // Written only while the host does not yet report the failure, so the item is not set again on
    // every frame.
    if (is_failing() && !mHostFailure->is_failing()) {
        sim.set_int(get_oilpump_failure_id(), 6);
    }
}

bool OilPump::is_running() const
{
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngineNumber)) != 0;
}

void OilPump::overhaul()
{
    System::overhaul();
    // Without this the host's item would stay set and the pump would be reported as failing again
    // straight after the overhaul.
    get_adapter().set_int(get_oilpump_failure_id(), 0);
}

} // namespace ZYR
