// The SF260's panel units with the battery off: each keeps its unlit face as it is with power,
// draws nothing in the lit pass once its display has faded out (not even a graphics state),
// and lights again when the power comes back.
#include <gtest/gtest.h>

#include <vector>

#include "FakeFlight.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"

namespace ZYRTest {
namespace {

using ZYR::DataId;
using Counts = PanelGraphics::Counts;

class DarkPanelTest : public ::testing::Test
{
protected:
    DarkPanelTest() { ZYR::GeneralSettings::destroy_instance(); }
    ~DarkPanelTest() override
    {
        flight.reset();
        ZYR::Log::flush_pending();
        ZYR::GeneralSettings::destroy_instance();
    }

    // Past the longest self test or fade after the last change.
    void settle() { flight->frames(900, 1.0f / 30.0f); }
    void set_batteries(double on) { flight->sim.set_array(DataId::cockpit_electrical_battery_array_on, {on, on}); }
    // Each unit's draws in one frame's unlit and lit passes.
    struct Passes {
        std::vector<Counts> unlit;
        std::vector<Counts> lit;
    };
    Passes draw()
    {
        PanelGraphics& graphics = flight->graphics;
        graphics.draw_gauges([this](int pass) { flight->sim.set_value(DataId::graphics_view_panel_render_type, pass); });
        return {graphics.callback_counts[0], graphics.callback_counts[1]};
    }

    std::unique_ptr<FakeFlight> flight = std::make_unique<FakeFlight>(FakeFlight::Aircraft{
        ZYR::DASTREL_SF260, "Dastrel SF260", 1});
};

bool drew(const Counts& counts)
{
    return counts.glyphs + counts.shapes + counts.strings > 0;
}

void expect_same(const Counts& actual, const Counts& expected, std::size_t unit, const char* what)
{
    EXPECT_EQ(actual.glyphs, expected.glyphs) << what << ", unit " << unit;
    EXPECT_EQ(actual.shapes, expected.shapes) << what << ", unit " << unit;
    EXPECT_EQ(actual.strings, expected.strings) << what << ", unit " << unit;
}

TEST_F(DarkPanelTest, UnpoweredUnitsDrawOnlyTheirUnlitFaceAndLightAgainWithPower)
{
    settle();
    const Passes powered = draw();
    ASSERT_FALSE(powered.unlit.empty());
    int lit_units = 0;
    for (const Counts& unit : powered.lit) {
        lit_units += drew(unit) ? 1 : 0;
    }
    // The nav/com, the ADF, the autopilot, the transponder and the HSI's readouts.
    EXPECT_GE(lit_units, 5);

    set_batteries(0);
    settle();
    const Passes dark = draw();
    ASSERT_EQ(dark.unlit.size(), powered.unlit.size());
    for (std::size_t unit = 0; unit < dark.unlit.size(); ++unit) {
        expect_same(dark.unlit[unit], powered.unlit[unit], unit, "the unlit face without power");
        expect_same(dark.lit[unit], Counts{}, unit, "the lit pass without power");
        EXPECT_EQ(dark.lit[unit].states, 0) << "a dark unit leaves the lit pass's graphics state, unit " << unit;
    }

    set_batteries(1);
    settle();
    const Passes back = draw();
    for (std::size_t unit = 0; unit < back.unlit.size(); ++unit) {
        expect_same(back.unlit[unit], powered.unlit[unit], unit, "the unlit face with power back");
        EXPECT_EQ(drew(back.lit[unit]), drew(powered.lit[unit])) << "lit with power back, unit " << unit;
    }
}

} // namespace
} // namespace ZYRTest
