/*
 * Switches a battery and a list of lights together, the battery's state deciding the direction.
 */
#include "walkaround/ui/stations/LightsStation.h"

#include "avionics/Battery.h"
#include "avionics/Light.h"
#include "ui/TabWindow.h"

namespace ZYR {

LightsStation::LightsStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                             unsigned height, Battery& battery)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mBattery(battery)
{
}

void LightsStation::add_light(Light& light)
{
    // Keeps just the address, so the light must outlive the station.
    mLights.push_back(&light);
}

void LightsStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    make_action_button(*add_button(window, tab, "Toggle lights", (w - 140) / 2, 0, 140));
}

void LightsStation::start_action()
{
    // Read before the battery is switched, since the lights need the same target. With the battery
    // off and one light already on, everything ends up on.
    const bool on = !mBattery.is_running();
    mBattery.set_switch(on);
    for (Light* light : mLights) {
        light->set_switch(on);
    }
}

} // namespace ZYR
