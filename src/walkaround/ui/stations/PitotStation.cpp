/*
 * Shows the probe's temperature on a bar that a message callback keeps up to date, and toggles the
 * pitot cover. The callback is a plain function, so it receives the pitot system's address as a
 * number.
 */
#include "walkaround/ui/stations/PitotStation.h"

#include <algorithm>

#include "airframe/PitotSystem.h"
#include "ui/Label.h"
#include "ui/Progress.h"
#include "ui/TabWindow.h"

namespace ZYR {

PitotStation::PitotStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                           unsigned height, PitotSystem& pitotSystem)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mPitotSystem(pitotSystem)
{
}

namespace {

// After each drawing pass the bar takes the probe's temperature for the next one.
void follow_temperature(unsigned message, UI::Control* bar, long pitot, long)
{
    // Other messages must leave the bar as it is.
    if (message != UI::Control::MESSAGE_REFRESH) {
        return;
    }
    const float ratio = reinterpret_cast<const PitotSystem*>(pitot)->get_temp_ratio();
    auto* progress = static_cast<UI::Progress*>(bar);
    progress->value(ratio);
    // Blends from green when cold to red when hot: a ratio of 0.25 gives red 0.25 and green 0.75.
    progress->set_color_rgb(ratio, 1.0f - ratio, 0.0f);
}

} // namespace

void PitotStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    // The label's measured text width places the bar: 100 gives 126, so the minimum of 140
    // applies, while 150 gives 176.
    const UI::Label* label = add_label(window, tab, "Probe temperature: ", 20, 0, 100);
    // The bar stands right of its label.
    UI::Progress* bar = add_progress(window, tab, std::max(140, 20 + label->measure_string() + 6), 3, 100);
    bar->min_value(0.0f);
    bar->max_value(1.0f);
    // The pitot system must outlive the bar, since the callback casts this number back to a
    // pointer.
    bar->on_message_received(follow_temperature, reinterpret_cast<long>(&mPitotSystem), 0);
    if (mPitotSystem.get_supports_cover()) {
        make_action_button(*add_button(window, tab, "Toggle pitot tube cover", (w - 175) / 2, 30, 175));
    }
}

void PitotStation::start_action()
{
    mPitotSystem.toggle_cover();
}

} // namespace ZYR
