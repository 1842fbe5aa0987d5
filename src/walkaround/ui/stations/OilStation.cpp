/*
 * Shows the oil system's quantity as the length of a bar and the oil's colour as the bar's colour,
 * both read once while the tab is built.
 */
#include "walkaround/ui/stations/OilStation.h"

#include "fuel_oil_prop/OilSystem.h"
#include "host/Color.h"
#include "ui/Progress.h"
#include "ui/TabWindow.h"

namespace ZYR {

OilStation::OilStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                       unsigned height, OilSystem& oilSystem)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mOilSystem(oilSystem)
{
}

void OilStation::use_quarts(bool quarts)
{
    // Takes effect at the next populate_window(), because a bar already built keeps its notches.
    mQuarts = quarts;
}

void OilStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    add_label(window, tab, "Oil Quantity (USG qt) and Color:", 20, 0, w - 40);
    UI::Progress* bar = add_progress(window, tab, 20, 20, w - 40);
    bar->min_value(0.0f);
    bar->max_value(1.0f);
    bar->set_alpha(0.8f);
    bar->value(mOilSystem.get_quantity_ratio());
    const Color& colour = mOilSystem.get_oil_color();
    bar->set_color_rgb(colour.get_red_ratio(), colour.get_green_ratio(), colour.get_blue_ratio());
    // Four quarts make a US gallon: limits of 2 and 3 gallons give notches from 8 to 12 in steps
    // of one quart. The bar's own value stays a ratio from 0 to 1.
    const float scale = mQuarts ? 4.0f : 1.0f;
    bar->set_notches(scale * mOilSystem.get_min_quantity_usg(), scale * mOilSystem.get_max_quantity_usg(), 1.0f);
}

} // namespace ZYR
