/*
 * Lists fuel tanks as text lines with a colour swatch, one block below the other. The tanks, the
 * loading model and the optional rule are referenced, not owned, so they must outlive the station.
 * Quantities and unit are read when the tab is built, and later changes show only after another
 * build.
 */
#include "walkaround/ui/stations/CheckFuelStation.h"

#include <cstdio>

#include "core/IActivationController.h"
#include "host/Color.h"
#include "ui/ColorBox.h"
#include "ui/Label.h"
#include "ui/TabWindow.h"
#include "walkaround/FuelStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {

CheckFuelStation::CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                   unsigned height, const WeightAndBalance& loading, const FuelStation& tank)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mLoading(loading)
    , mTanks{&tank}
{
}

CheckFuelStation::CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                   unsigned height, const WeightAndBalance& loading, const FuelStation& tank,
                                   const IActivationController& rule)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mLoading(loading)
    , mTanks{&tank}
    , mRule(&rule)
{
}

CheckFuelStation::CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                                   unsigned height, const WeightAndBalance& loading,
                                   std::initializer_list<const FuelStation*> tanks)
    : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
    , mLoading(loading)
{
    // Null entries are skipped, so populate_window can use each pointer unchecked.
    for (const FuelStation* tank : tanks) {
        if (tank != nullptr) {
            mTanks.push_back(tank);
        }
    }
}

void CheckFuelStation::set_fuel_type(FuelType type)
{
    mFuelType = type == AVGAS ? AVGAS : JET_A1;
}

// Without a rule the station is enabled. WalkAround asks when a run starts, so a rule that changes
// later does not alter that run's list.
bool CheckFuelStation::is_enabled() const
{
    return mRule == nullptr || mRule->is_active();
}

void CheckFuelStation::populate_window(UI::TabWindow& window, unsigned tab)
{
    WalkAroundStation::populate_window(window, tab);
    const int w = static_cast<int>(window.get_width());
    const FuelUnit unit = mLoading.get_fuel_unit();
    const char* unit_text = mLoading.get_fuel_unit_string();
    int offset = 0;
    for (const FuelStation* tank : mTanks) {
        // A single tank needs no name. With names a block takes 22 + 88 = 110 pixels, so the first
        // two quantity lines lie at 22 and 132.
        if (mTanks.size() >= 2) {
            UI::Label* name = add_label(window, tab, tank->name(), 0, offset, w - 40);
            // The text must be measured before it can be centred: 100 pixels wide in a window of
            // 300 starts at x 100.
            name->set_x(static_cast<int>(static_cast<float>(w - name->measure_string()) * 0.5f));
            offset += 22;
        }
        char quantity[160];
        std::snprintf(quantity, sizeof quantity, "Quantity: %.0f %s (max %.0f %s)", tank->get_quantity(unit), unit_text,
                      tank->get_max_quantity(unit), unit_text);
        add_label(window, tab, quantity, 20, offset, w - 40);
        add_label(window, tab, "Color:", 20, offset + 22, w - 40);
        // This control bypasses the add helpers, so the content start is added by hand. The 19
        // sets it 3 pixels above the y of its label at 22.
        auto* swatch = new UI::ColorBox(window.get_graphics_adapter(), 65,
                                        static_cast<unsigned>(get_start_y() + offset + 19), 80, 16);
        swatch->set_value(mFuelType == AVGAS ? Color::avgas : Color::jeta1);
        window.add_control(swatch, tab);
        add_label(window, tab, "Water contamination: none", 20, offset + 44, w - 40);
        offset += TANK_BLOCK_HEIGHT;
    }
}

} // namespace ZYR
