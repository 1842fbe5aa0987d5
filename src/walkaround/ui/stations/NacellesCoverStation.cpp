/*
 * Adds a centred button for the nacelle cover and flips the cover's visibility in start_action().
 */
#include "walkaround/ui/stations/NacellesCoverStation.h"

#include "fuel_oil_prop/NacellesCover.h"
#include "ui/TabWindow.h"

namespace ZYR {

NacellesCoverStation::NacellesCoverStation(float x, float y, float z, float heading, float pitch, float roll,
                                           unsigned width, unsigned height, NacellesCover& nacellesCover)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mNacellesCover(nacellesCover)
{
}

void NacellesCoverStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    make_action_button(*add_button(window, tab, "Toggle cover", w / 2 - 50, 0, 100));
}

void NacellesCoverStation::start_action()
{
    // The new state comes from the cover itself, not from a copy kept here, so a change made
    // elsewhere is respected and one action still reverses what is there.
    mNacellesCover.set_nacelles_cover_visible(!mNacellesCover.is_nacelles_cover_visible());
}

} // namespace ZYR
