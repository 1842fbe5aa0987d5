/*
 * Adds a check button for the elevator and, when it supports locks, a second button to its left
 * that toggles them.
 */
#include "walkaround/ui/stations/ElevatorStation.h"

namespace ZYR {

ElevatorStation::ElevatorStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                 unsigned height, Elevator& elevator)
    : CheckMovementStation(x, y, z, heading, pitch, roll, width, height, elevator)
{
}

ElevatorStation::ElevatorStation(const IPosition3D& pose, unsigned width, unsigned height, Elevator& elevator)
    : CheckMovementStation(pose, width, height, elevator)
{
}

void ElevatorStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    const bool locks = mSurface.get_support_locks();
    // With locks, a window 400 wide puts the check button at 160 and the locks button at 50 to
    // 140, leaving a gap of 20. Without them the check button is centred.
    const int x = locks ? w / 2 - 40 : (w - CHECK_BUTTON_WIDTH) / 2;
    add_check_button(window, tab, "Check Elevator (keep pressed)", x);
    if (locks) {
        on_release(*add_button(window, tab, "Toggle locks", x - 110, 0, 90), [this] { mSurface.toggle_locks(); });
    }
}

} // namespace ZYR
