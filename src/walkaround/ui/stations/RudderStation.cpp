/*
 * Adds the rudder's check button to the tab, leaving the movement itself to CheckMovementStation.
 */
#include "walkaround/ui/stations/RudderStation.h"

namespace ZYR {

RudderStation::RudderStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                             unsigned height, Rudder& rudder)
    : CheckMovementStation(x, y, z, heading, pitch, roll, width, height, rudder)
{
}

void RudderStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    // Half the width left over by the button goes on its left, which centres it.
    add_check_button(window, tab, "Check Rudder (keep pressed)", (w - CHECK_BUTTON_WIDTH) / 2);
}

} // namespace ZYR
