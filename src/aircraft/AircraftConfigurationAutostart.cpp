/*
 * Decides whether the engines may be started and tells the user why not. Every public question
 * goes through get_visitor, which walks the aircraft once and keeps the result, so the permission
 * and the listed reasons come from the same walk.
 */
#include "aircraft/AircraftConfigurationAutostart.h"

#include <string>

#include "aircraft/AircraftConfiguration.h"
#include "core/Log.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "host/ISimAdapter.h"
#include "ui/MessageBox.h"

namespace ZYR {

AircraftConfigurationAutostart::AircraftConfigurationAutostart(ISimAdapter& adapter,
                                                               AircraftConfiguration& configuration)
    : mSim(adapter)
    , mConfiguration(configuration)
{
}

AircraftConfigurationAutostart::~AircraftConfigurationAutostart()
{
    if (mAlert)
        mAlert->close();
}

EngineBeforeStartVisitor& AircraftConfigurationAutostart::get_visitor()
{
    if (!mVisitor) {
        mVisitor = std::make_unique<EngineBeforeStartVisitor>(mSim);
        // The order matters: the aircraft configures the visitor first, then the walk runs between
        // beginVisit and endVisit.
        mConfiguration.configure_autostart_visitor(*mVisitor);
        mVisitor->beginVisit();
        mConfiguration.accept(*mVisitor);
        mVisitor->endVisit();
    }
    return *mVisitor;
}

bool AircraftConfigurationAutostart::can_autostart()
{
    return get_visitor().can_start();
}

void AircraftConfigurationAutostart::autostart()
{
    if (get_visitor().can_start())
        mConfiguration.autostart();
}

void AircraftConfigurationAutostart::show_alert_message()
{
    // The old box is closed before the graphics check, so without graphics no box remains and
    // get_alert_box returns null.
    if (mAlert) {
        mAlert->close();
        mAlert.reset();
    }
    EngineBeforeStartVisitor& visitor = get_visitor();
    IGraphicsAdapter* graphics = mSim.get_graphics_adapter();
    if (graphics == nullptr) {
        Log::log("Autostart: no graphics to show why the engines cannot start\n");
        return;
    }
    mAlert = std::make_unique<MessageBox>(*graphics);
    if (visitor.failures_reported())
        mAlert->add_line("The autostart procedure cannot proceed. Check the tech report because:");
    for (const std::string& reason : visitor.get_messages())
        mAlert->add_line("- " + reason);
    // 15 for each reason on top of a fixed 80: three reasons give 80 + 45 = 125. The heading line
    // is not counted.
    const unsigned height = 80 + 15 * static_cast<unsigned>(visitor.get_messages().size());
    mAlert->show(800, height, mSim.get_int(DataId::graphics_vr_enabled) != 0);
}

} // namespace ZYR
