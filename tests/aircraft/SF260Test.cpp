#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "VisitOrder.h"
#include "aircraft/dastrel/SF260.h"
#include "airframe/Canopy.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "avionics/Alternator.h"
#include "avionics/Avionics.h"
#include "avionics/Battery.h"
#include "avionics/CircuitBreaker.h"
#include "core/CustomSlider.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/SettingsId.h"
#include "engine_models/O540E4A5.h"
#include "fuel_oil_prop/CustomFuelSelector.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"

namespace ZYR {
namespace {

using XPlane::Dastrel::SF260;

// A parked SF260 package with a camera and the stand-in's package files.
class SF260Test : public ::testing::Test
{
protected:
    SF260Test()
    {
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    ~SF260Test() override
    {
        aircraft.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    SF260& make(const std::string& notes)
    {
        sim.set_plane_notes(notes);
        aircraft = std::make_unique<SF260>(sim);
        aircraft->init();
        return *aircraft;
    }

    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::unique_ptr<SF260> aircraft;
};

struct VariantCase {
    const char* label;
    const char* notes;
    bool military;
    bool g1000;
    const char* name;
    const char* friendly_id;
};

class SF260VariantTest : public SF260Test, public ::testing::WithParamInterface<VariantCase>
{};

TEST_P(SF260VariantTest, NotesChooseTheVariant)
{
    const VariantCase& c = GetParam();
    // Setting 16 keeps what it had when the G1000 does not show it.
    GeneralSettings& settings = *GeneralSettings::get_instance();
    settings.set_setting_visible(SettingsId::pilot_use_altimeter_inhg, false);
    settings.set_setting(SettingsId::pilot_use_altimeter_inhg, true);
    settings.set_setting(SettingsId::advancedrain, false);
    SF260& sf260 = make(c.notes);

    EXPECT_EQ(sf260.is_military(), c.military);
    EXPECT_EQ(sf260.is_g1000(), c.g1000);
    EXPECT_STREQ(sf260.name(), c.name);
    EXPECT_STREQ(sf260.friendly_id(), c.friendly_id);
    EXPECT_FLOAT_EQ(sf260.get_flight_hour_max_reward(), 250.0f);
    EXPECT_FLOAT_EQ(sf260.get_landing_max_reward(), 100.0f);
    EXPECT_FALSE(sf260.is_towing_supported());

    EXPECT_EQ(settings.is_setting_visible(SettingsId::pilot_use_altimeter_inhg), !c.g1000);
    EXPECT_FALSE(settings.get_setting(SettingsId::pilot_use_altimeter_inhg));
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::copilot_use_altimeter_inhg));
    EXPECT_FALSE(settings.get_setting(SettingsId::copilot_use_altimeter_inhg));
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::advancedrain));
    EXPECT_TRUE(settings.get_setting(SettingsId::advancedrain));
    EXPECT_EQ(settings.is_setting_visible(SettingsId::sf260_low_fuel_lamp_mode), c.military);
    EXPECT_TRUE(settings.get_setting(SettingsId::sf260_low_fuel_lamp_mode));

    std::vector<std::string> breakers;
    for (const CircuitBreaker* breaker : sf260.get_breakers()) {
        breakers.emplace_back(breaker->get_dataref_id());
    }
    std::vector<std::string> expected = {"compass",
                                         "altimeter1",
                                         "altimeter2",
                                         "engine_instruments",
                                         "flaps",
                                         "starter",
                                         "warn",
                                         "panel_lights",
                                         "landing_gear_lights",
                                         "landing_gear_power",
                                         "rmi",
                                         "com1",
                                         "com2",
                                         "dme",
                                         "adf",
                                         "ics1",
                                         "ics2",
                                         "autopilot",
                                         "transponder"};
    if (c.military) {
        expected.emplace_back("fuelpump");
    }
    ASSERT_GE(breakers.size(), expected.size());
    breakers.resize(expected.size());
    EXPECT_EQ(breakers, expected);

    EXPECT_STREQ(sf260.get_second_battery()->name(), c.g1000 ? "Standby Battery" : "Emergency Battery");
    EXPECT_EQ(sf260.get_alternator(1) != nullptr, c.g1000);
    EXPECT_EQ(sf260.get_engine_model()->is_injected(), c.military);
    EXPECT_EQ(sf260.get_tip_tank_pump() != nullptr, c.military);
    EXPECT_EQ(sf260.get_transfer_pump() != nullptr, c.military);
    EXPECT_EQ(sf260.get_pilot_position()->get_current_value(), c.military ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, SF260VariantTest,
    ::testing::Values(VariantCase{"None", "", false, false, "SIAI-Marchetti SF-260D", "SF260"},
                      // " BAF" makes the military aircraft, not "SF260D" alone.
                      VariantCase{"CivilD", "SF260D", false, false, "SIAI-Marchetti SF-260D", "SF260"},
                      VariantCase{"Military", "SF260D BAF", true, false, "SIAI-Marchetti SF-260D Military",
                                  "SF260 Military"},
                      VariantCase{"G1000", "G1000", false, true, "SIAI-Marchetti SF-260D G1000", "SF260 G1000"},
                      VariantCase{"Both", "SF260D BAF G1000", true, true, "SIAI-Marchetti SF-260D Military G1000",
                                  "SF260 Military G1000"},
                      VariantCase{"BothReversed", "G1000 with SF260D BAF", true, true,
                                  "SIAI-Marchetti SF-260D Military G1000", "SF260 Military G1000"},
                      VariantCase{"LowerCase", "sf260d baf g1000", false, false, "SIAI-Marchetti SF-260D", "SF260"}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.label); });

TEST_F(SF260Test, SerialNumbersSpanTheSeries)
{
    make("");
    for (const auto& [draws, serial] :
         std::vector<std::pair<std::vector<unsigned>, const char*>>{{{0, 0}, "76-0800"},
                                                                    {{19, 1199}, "95-1999"},
                                                                    {{27, 747}, "83-1547"},
                                                                    {{20, 1200}, "76-0800"}}) {
        std::size_t next = 0;
        Random::set_source([&draws = draws, &next] { return draws[next++]; });
        aircraft->refresh_serial_number();
        EXPECT_STREQ(aircraft->get_serial_number(), serial);
        EXPECT_EQ(next, 2u);
    }
    Random::set_source({});
}

TEST_F(SF260Test, HeadsetCommandDecidesByTheSlidersValue)
{
    make("");
    EXPECT_EQ(sim.published_name(CommandId::sf260_headset_toggle), "tavermond/zyr/headset/toggle");
    EXPECT_EQ(sim.published_description(CommandId::sf260_headset_toggle), "Toggle the headsets");
    CustomSlider& headset = const_cast<CustomSlider&>(aircraft->get_headset());
    struct Case {
        float value;
        float target;
        float expected;
    };
    for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{0.5f, 0.0f, 1.0f}, Case{0.6f, 1.0f, 0.0f},
                          Case{0.6f, 0.0f, 0.0f}, Case{1.0f, 1.0f, 0.0f}}) {
        headset.set_value(c.value);
        headset.set_target_value(c.target);
        EXPECT_EQ(sim.fire(CommandId::sf260_headset_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(CommandId::sf260_headset_toggle, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
        // The slider follows its new target through its lag.
        for (int frame = 0; frame < 200; ++frame) {
            headset.update(0.05f);
        }
        EXPECT_NEAR(headset.get_valueprovider_value(), c.expected, 1e-3f) << c.value;
    }
    aircraft.reset();
    EXPECT_EQ(sim.handler_count(CommandId::sf260_headset_toggle), 0);
}

TEST_F(SF260Test, DmeSourceCommandCyclesTheSelector)
{
    make("");
    EXPECT_EQ(sim.published_name(CommandId::sf260_dme_source_switch), "tavermond/zyr/avionics/switch_dme_source");
    std::vector<int> seen;
    for (int press = 0; press < 3; ++press) {
        sim.fire(CommandId::sf260_dme_source_switch, ISimAdapter::COMMAND_BEGIN);
        seen.push_back(sim.get_int(DataId::cockpit_switches_dme_radio_selector));
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2}));
}

TEST_F(SF260Test, FuelSelectorPositionsByVariant)
{
    const std::vector<std::pair<const char*, int>> cases = {{"", 5}, {"G1000", 5}, {"SF260D BAF", 1}};
    for (const auto& [notes, positions] : cases) {
        SF260& sf260 = make(notes);
        CustomFuelSelector& selector = *sf260.get_fuel_selector();
        // Stepping on from the last position comes back to the first one.
        for (int step = 0; step < positions; ++step) {
            selector.next();
        }
        EXPECT_EQ(selector.get_integer_position(), 0) << notes;
        selector.prev();
        EXPECT_EQ(selector.get_integer_position(), positions - 1) << notes;
        aircraft.reset();
    }
}

TEST_F(SF260Test, AcceptLeavesTheVisitToTheDriver)
{
    make("");
    struct Order : ZYRTest::VisitOrder {
        using ZYRTest::VisitOrder::visit;
        void beginVisit() override { names.emplace_back("begin"); }
        void endVisit() override { names.emplace_back("end"); }
    } order;
    aircraft->accept(order);
    ASSERT_FALSE(order.names.empty());
    EXPECT_EQ(order.names.front(), "AircraftConfiguration");
    EXPECT_EQ(std::count(order.names.begin(), order.names.end(), "begin"), 0);
    EXPECT_EQ(std::count(order.names.begin(), order.names.end(), "end"), 0);
    // The batteries come first, in creation order, then the bus.
    const auto battery = std::find(order.names.begin(), order.names.end(), "Battery");
    ASSERT_NE(battery, order.names.end());
    EXPECT_EQ(*(battery + 1), "Battery");
    EXPECT_EQ(*(battery + 2), "Avionics");
}

TEST_F(SF260Test, CanopyOpensLessWithSpeed)
{
    make("");
    Canopy& canopy = *aircraft->get_canopy();
    struct Case {
        float kias;
        float limit;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{40.0f, 1.0f}, Case{41.0f, 0.1f}, Case{120.0f, 0.1f},
                          Case{121.0f, 0.0f}, Case{200.0f, 0.0f}}) {
        canopy.set_total_ratio(0.0f);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.kias);
        sim.fire(CommandId::flight_controls_door_open_1, ISimAdapter::COMMAND_BEGIN);
        for (int frame = 0; frame < 300; ++frame) {
            canopy.update(0.1f);
        }
        EXPECT_NEAR(canopy.get_open_ratio(), c.limit, 1e-4f) << c.kias;
    }
}

TEST_F(SF260Test, PilotPositionMovesTheHeadOnlyInTheCockpitView)
{
    struct Case {
        const char* notes;
        int view;
        bool cycle;
        float head_x;
        float battery_x;
        int looks;
    };
    // The military aircraft starts on the right seat; the civil one on the left.
    for (const Case& c : {Case{"SF260D BAF", 1026, false, 0.3f, -0.47f, 0}, Case{"", 1026, false, -1.0f, -0.47f, 0},
                          Case{"", 1026, true, 0.3f, 0.47f, 1}, Case{"", 1000, true, -1.0f, 0.47f, 0},
                          Case{"SF260D BAF", 1026, true, -1.0f, 0.47f, 1}}) {
        sim.set_value(DataId::graphics_view_view_type, c.view);
        sim.set_value(DataId::graphics_view_pilots_head_x, -1.0);
        SF260& sf260 = make(c.notes);
        sim.clear_command_calls();
        if (c.cycle) {
            sf260.get_pilot_position()->next();
        }
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::view_3d_cockpit_cmnd_look), c.looks)
            << c.notes << c.view;
        EXPECT_FLOAT_EQ(sf260.get_main_battery()->get_x(), c.battery_x) << c.notes << c.view;
        // The host always goes on with its own view change.
        EXPECT_EQ(sim.fire(CommandId::view_3d_cockpit_cmnd_look, ISimAdapter::COMMAND_BEGIN),
                  ISimAdapter::COMMAND_CONTINUE_HOST);
        EXPECT_EQ(sim.fire(CommandId::view_default_view, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_CONTINUE_HOST);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::graphics_view_pilots_head_x), c.head_x) << c.notes << c.view;
        aircraft.reset();
        EXPECT_EQ(sim.handler_count(CommandId::view_default_view), 0);
    }
}

TEST_F(SF260Test, ARestoredSeatMovesTheSoundsAgain)
{
    make("");
    aircraft->get_pilot_position()->next();
    DataContainer state;
    aircraft->save_state(state);
    EXPECT_EQ(state.get_int("systems.pilot.position"), 1);
    make("");
    EXPECT_FLOAT_EQ(aircraft->get_main_battery()->get_x(), -0.47f);
    aircraft->load_state(state);
    EXPECT_FLOAT_EQ(aircraft->get_main_battery()->get_x(), 0.47f);
}

// Every variant runs its frames, and a state saved after a reload holds what was saved before it.
TEST_F(SF260Test, EveryVariantRunsAndKeepsItsState)
{
    for (const char* notes : {"", "SF260D BAF", "G1000", "SF260D BAF G1000"}) {
        make(notes);
        aircraft->on_enable();
        for (int frame = 0; frame < 120; ++frame) {
            sim.advance_time(1.0 / 30.0);
            aircraft->update(1.0f / 30.0f);
        }
        DataContainer first;
        aircraft->save_state(first);
        aircraft->on_disable();
        aircraft->load_state(first);
        aircraft->on_enable();
        DataContainer second;
        aircraft->save_state(second);
        aircraft->on_disable();
        EXPECT_GT(first.size(), 0u);
        EXPECT_EQ(first.size(), second.size()) << notes;
        aircraft.reset();
    }
}

} // namespace
} // namespace ZYR
