/*
 * Adds a single centred button to the station's tab, whose release toggles the canopy's cover.
 */
#include "walkaround/ui/stations/CanopyStation.h"

#include "airframe/Canopy.h"
#include "ui/TabWindow.h"

namespace ZYR {

CanopyStation::CanopyStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                             unsigned height, Canopy& canopy)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mCanopy(canopy)
{
}

void CanopyStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    // Runs first, as it sets the content start and clears old release actions.
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    // 45 is half the button's width of 90.
    on_release(*add_button(window, tab, "Toggle Cover", w / 2 - 45, 0, 90), [this] { mCanopy.toggle_cover_visible(); });
}

} // namespace ZYR
