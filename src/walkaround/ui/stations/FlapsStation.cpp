/*
 * Passes the walk-around's events on to the Flaps object: start and end, entering and leaving the
 * station, and the check that runs between start_action() and end_action().
 */
#include "walkaround/ui/stations/FlapsStation.h"

#include "airframe/Flaps.h"
#include "ui/TabWindow.h"

namespace ZYR {

FlapsStation::FlapsStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                           unsigned height, Flaps& flaps)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mFlaps(flaps)
{
}

void FlapsStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    make_hold_button(*add_button(window, tab, "Check (keep pressed)", (w - 140) / 2, 0, 140));
}

// This method and the next three can be const because the reference member still gives access to a
// non-const Flaps.
void FlapsStation::start_walkaround() const
{
    mFlaps.start_walkaround();
}

void FlapsStation::end_walkaround() const
{
    mFlaps.end_walkaround();
}

void FlapsStation::enter_station() const
{
    mFlaps.enter_walkaround_station();
}

void FlapsStation::exit_station() const
{
    mFlaps.exit_walkaround_station();
}

void FlapsStation::start_action()
{
    // Must be paired with the check(false) in end_action(), which is what ends the check.
    mFlaps.check(true);
}

void FlapsStation::end_action()
{
    mFlaps.check(false);
}

} // namespace ZYR
