/*
 * Offers a button that toggles the elevator's locks, through a reference to an Elevator that must
 * outlive the station.
 */
#include "walkaround/ui/stations/ElevatorLocksStation.h"

#include "airframe/Elevator.h"
#include "ui/TabWindow.h"

namespace ZYR {

ElevatorLocksStation::ElevatorLocksStation(float x, float y, float z, float heading, float pitch, float roll,
                                           unsigned width, unsigned height, Elevator& elevator)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mElevator(elevator)
{
}

void ElevatorLocksStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    // An elevator without lock support gets no button, just what the base class puts in the tab.
    if (!mElevator.get_support_locks()) {
        return;
    }
    const int w = static_cast<int>(window.get_width());
    // Centres the button: a width of 400 gives x = 155.
    on_release(*add_button(window, tab, "Toggle locks", (w - 90) / 2, 0, 90), [this] { mElevator.toggle_locks(); });
}

} // namespace ZYR
