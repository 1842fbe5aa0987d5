/*
 * Fills most of the building hooks with empty bodies, since the host simulates the systems.
 * setup_kneeboard stays pure, so a concrete aircraft still has to write it.
 */
#include "aircraft/HostModelAircraft.h"

#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR::XPlane {

HostModelAircraft::HostModelAircraft(ISimAdapter& adapter, const char* name, const char* friendly_id)
    : AircraftConfiguration(adapter, name, friendly_id)
{
    set_support_towing(false);
}

HostModelAircraft::~HostModelAircraft() = default;

void HostModelAircraft::autostart()
{
    Log::log("no automatic start for this aircraft\n");
}

void HostModelAircraft::create_systems() {}

void HostModelAircraft::setup_walkaround(WalkAround&) {}

void HostModelAircraft::register_messengers(MessageQueue&) {}

const ISimFilesAdapter* HostModelAircraft::get_package_files() const
{
    // Asked anew on each call, so every call without files writes the log line again.
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
    }
    return files;
}

} // namespace ZYR::XPlane
