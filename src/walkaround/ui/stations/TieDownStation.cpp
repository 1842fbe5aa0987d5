/*
 * Adds a centred button for one tie-down and toggles that tie-down in start_action().
 */
#include "walkaround/ui/stations/TieDownStation.h"

#include "airframe/TieDown.h"
#include "ui/TabWindow.h"

namespace ZYR {

TieDownStation::TieDownStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                               unsigned height, TieDown& tieDown)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mTieDown(tieDown)
{
}

void TieDownStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    make_action_button(*add_button(window, tab, "Toggle tiedown", w / 2 - 50, 0, 100));
}

void TieDownStation::start_action()
{
    // The tie-down holds the state and the station keeps none, so repeated actions alternate from
    // whatever state it is in.
    mTieDown.toggle();
}

} // namespace ZYR
