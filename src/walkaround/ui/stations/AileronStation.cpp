/*
 * Builds the aileron's tab with one hold button, while the base template turns press and release
 * into the sweep.
 */
#include "walkaround/ui/stations/AileronStation.h"

namespace ZYR {

AileronStation::AileronStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                               unsigned height, Aileron& aileron)
    : CheckMovementStation(x, y, z, heading, pitch, roll, width, height, aileron)
{
}

void AileronStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    // Centred: a window of 415 puts the button at x 100.
    add_check_button(window, tab, "Check Aileron (keep pressed)", (w - CHECK_BUTTON_WIDTH) / 2);
}

} // namespace ZYR
