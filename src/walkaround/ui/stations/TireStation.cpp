/*
 * Shows a tyre's status on a bar, toggles its chocks where it can have them, and lets an optional
 * controller decide whether the station is enabled.
 */
#include "walkaround/ui/stations/TireStation.h"

#include "airframe/Tire.h"
#include "core/IActivationController.h"
#include "host/Color.h"
#include "ui/TabWindow.h"

namespace ZYR {

TireStation::TireStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                         unsigned height, Tire& tire)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mTire(tire)
{
}

void TireStation::set_activation_controller(const IActivationController& controller)
{
    // A later call replaces the earlier controller.
    mController = &controller;
}

void TireStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    int y = 0;
    if (mTire.can_handle_chocks()) {
        make_action_button(*add_button(window, tab, "Toggle chocks", w / 2 - 50, 0, 100));
        // Makes room for the button: the label moves from 0 to 30 and the bar from 20 to 50.
        y = 30;
    }
    add_label(window, tab, "Current tire status:", 20, y, w - 40);
    add_percent_bar(window, tab, 20, y + 20, w - 40, mTire.get_status(), Color::green, Color::red);
}

bool TireStation::is_enabled() const
{
    // With no controller set the station is enabled. Otherwise the controller is asked at each
    // call, so the answer can change.
    return mController == nullptr || mController->is_active();
}

void TireStation::start_action()
{
    mTire.set_chock_visible(!mTire.is_chock_visible());
}

} // namespace ZYR
