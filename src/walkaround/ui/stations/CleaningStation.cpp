/*
 * Builds a tab that shows the dirt's bugs ratio on a bar, with a button that cleans the Dirt
 * object.
 */
#include "walkaround/ui/stations/CleaningStation.h"

#include "airframe/Dirt.h"
#include "host/Color.h"
#include "ui/Progress.h"
#include "ui/TabWindow.h"

namespace ZYR {

CleaningStation::CleaningStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                 unsigned height, Dirt& dirt)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mDirt(dirt)
{
}

void CleaningStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    add_label(window, tab, "Current dirt level:", 20, 0, w - 40);
    UI::Progress* bar = add_percent_bar(window, tab, 20, 20, w - 40, mDirt.get_bugs_ratio(), Color::red, Color::green);
    // The ratio is read once, while the tab is built, so the handler sets the bar to zero itself.
    // It holds a raw pointer to the bar, which must still exist whenever the handler runs.
    on_release(*add_button(window, tab, "Clean", w / 2 - 50, 60, 100), [this, bar] {
        mDirt.clean();
        bar->value(0.0f);
    });
}

} // namespace ZYR
