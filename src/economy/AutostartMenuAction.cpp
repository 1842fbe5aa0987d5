/*
 * Runs the pre-start check when the entry is executed, then either starts the engines or logs the
 * reasons and shows an alert.
 */
#include "economy/AutostartMenuAction.h"

#include <string>

#include "aircraft/AircraftConfigurationAutostart.h"
#include "core/Log.h"
#include "engine_models/EngineBeforeStartVisitor.h"

namespace ZYR {

AutostartMenuAction::AutostartMenuAction(ISimAdapter& adapter, AircraftConfiguration& configuration)
    : mSimAdapter(adapter)
    , mConfiguration(configuration)
{
}

AutostartMenuAction::~AutostartMenuAction() = default;

bool AutostartMenuAction::execute()
{
    // A check holds for one moment of the aircraft: each request checks afresh.
    mCheck = std::make_unique<AircraftConfigurationAutostart>(mSimAdapter, mConfiguration);
    if (mCheck->can_autostart()) {
        // A true result means that the check passed and the start was requested, not that the
        // engines are already turning.
        mCheck->autostart();
        return true;
    }
    for (const std::string& reason : mCheck->get_visitor().get_messages()) {
        Log::log() << "Autostart refused: " << reason << "\n";
    }
    mCheck->show_alert_message();
    return false;
}

} // namespace ZYR
