/*
 * Puts an SF260 on a fake simulator and checks what it does there: the variant chosen from the
 * plane's notes, commands, seat, fuel, electrics, saved state, speed limits and added forces. The
 * base fixture owns the fakes, and its make() sets the notes, constructs the aircraft and calls
 * init(). A test then writes values into the fake, fires commands or steps frames, and reads the
 * outcome back from the fake or from the aircraft's getters. Settings and the random source are
 * reached through static calls and outlive a test, so the tests put them back themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "RegisteredTips.h"
#include "SessionState.h"
#include "VisitOrder.h"
#include "aircraft/dastrel/SF260.h"
#include "airframe/Canopy.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "airframe/Tire.h"
#include "avionics/Alternator.h"
#include "avionics/Avionics.h"
#include "avionics/Battery.h"
#include "avionics/CircuitBreaker.h"
#include "core/CompositeValueProvider.h"
#include "core/CustomSlider.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "core/Random.h"
#include "core/SettingsId.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTodo.h"
#include "ui/MessageQueue.h"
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
    // Drops any settings instance left by an earlier test, so this one starts from fresh settings.
    // One engine and an on-ground flag of 1 describe the parked state; tests that need flight set
    // the flag to 0 themselves.
    SF260Test()
    {
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    // Members are destroyed only after this body has run, so the explicit reset ends the aircraft
    // first. Its destructor can then still reach the settings, and what it logs is flushed while
    // the log capture is alive.
    ~SF260Test() override
    {
        aircraft.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    // Sets the notes before construction, so both the constructor and init() see them. On a second
    // call the new aircraft is constructed before the assignment releases the former one, so loops
    // over variants call aircraft.reset() first to keep two aircraft off the same sim. The
    // returned reference is good until the next make() or reset().
    SF260& make(const std::string& notes)
    {
        sim.set_plane_notes(notes);
        aircraft = std::make_unique<SF260>(sim);
        aircraft->init();
        return *aircraft;
    }

    // The order of these members matters: the sim is given plain addresses of files and camera,
    // and the aircraft is built on the sim. Destruction runs from the bottom up, so whatever is
    // pointed to outlives its user.
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::unique_ptr<SF260> aircraft;
};

// One row of the variant table: the notes go in, the other fields are what the aircraft must
// report. The label ends up in the test's name, so GoogleTest needs it unique and made of letters,
// digits or underscores.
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

// Runs once per row and follows the two flags through everything they decide. The military flag
// selects the injected engine, both extra pumps, the low fuel lamp setting and the starting seat,
// while the G1000 flag selects the second alternator, the second battery's name and the visibility
// of the pilot's altimeter setting. A row with both flags must show both sets of effects.
TEST_P(SF260VariantTest, NotesChooseTheVariant)
{
    const VariantCase& c = GetParam();
    // Setting 16 keeps what it had when the G1000 does not show it.
    GeneralSettings& settings = *GeneralSettings::get_instance();
    settings.set_setting_visible(SettingsId::pilot_use_altimeter_inhg, false);
    settings.set_setting(SettingsId::pilot_use_altimeter_inhg, true);
    // Starts at false although true is expected below, so a pass shows that building the aircraft
    // wrote it. The seeding has to come before make(), or it would overwrite what the aircraft had
    // set.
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

    // Breakers are compared by dataref id and in order, so moving one in the aircraft's list fails
    // the test even if none is missing.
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
    // The military aircraft has one more at the twentieth place, after the 19 shared ones.
    if (c.military) {
        expected.emplace_back("fuelpump");
    }
    // Only the leading part of the list is compared; further breakers may follow. The size check
    // must be fatal and come first, because resize() on a shorter list would pad it with empty
    // strings instead of cutting it.
    ASSERT_GE(breakers.size(), expected.size());
    breakers.resize(expected.size());
    EXPECT_EQ(breakers, expected);

    EXPECT_STREQ(sf260.get_second_battery()->name(), c.g1000 ? "Standby Battery" : "Emergency Battery");
    EXPECT_EQ(sf260.get_alternator(1) != nullptr, c.g1000);
    EXPECT_EQ(sf260.get_engine_model()->is_injected(), c.military);
    EXPECT_EQ(sf260.get_tip_tank_pump() != nullptr, c.military);
    EXPECT_EQ(sf260.get_transfer_pump() != nullptr, c.military);
    // Position 1 is the right seat, where the military aircraft starts; 0 is the left one.
    EXPECT_EQ(sf260.get_pilot_position()->get_current_value(), c.military ? 1 : 0);
}

// Besides the plain variants, BothReversed shows that the order of the words in the notes does not
// matter, and LowerCase that their case does: the same words in small letters give the civil
// aircraft with classic instruments.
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

TEST_F(SF260Test, TheKneeboardFollowsTheMilitaryFlag)
{
    auto has = [this](const std::string& label) {
        for (const KneeboardSection* section : aircraft->get_kneeboard().get_sections()) {
            for (const KneeboardPage* page : section->get_pages()) {
                for (const KneeboardEntry* entry : page->get_entries()) {
                    const auto* todo = dynamic_cast<const KneeboardTodo*>(entry);
                    if (todo != nullptr && todo->get_label() == label) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // The G1000 rows are there to show that the avionics have no say: each of the two labels
    // depends on the military flag alone, and in opposite directions.
    for (const auto& [notes, military] : std::vector<std::pair<const char*, bool>>{{"", false},
                                                                                   {"G1000", false},
                                                                                   {"SF260D BAF", true},
                                                                                   {"SF260D BAF G1000", true}}) {
        make(notes);
        EXPECT_EQ(has("Aux Pump Reset"), military) << notes;
        EXPECT_EQ(has("Engine mixture"), !military) << notes;
        aircraft.reset();
    }
}

// A serial number takes two draws: the first modulo 20 is added to the year 76, the second modulo
// 1200 to the number 800. Draws of 27 and 747 give 76 + 7 = 83 and 800 + 747 = 1547, so "83-1547".
// Draws of 20 and 1200 both wrap to 0 and give the first serial again.
TEST_F(SF260Test, SerialNumbersSpanTheSeries)
{
    make("");
    for (const auto& [draws, serial] :
         std::vector<std::pair<std::vector<unsigned>, const char*>>{{{0, 0}, "76-0800"},
                                                                    {{19, 1199}, "95-1999"},
                                                                    {{27, 747}, "83-1547"},
                                                                    {{20, 1200}, "76-0800"}}) {
        std::size_t next = 0;
        // The draws are captured through an initializer because C++17 lambdas cannot capture a
        // structured binding by name. Both captures are references to variables of this loop pass,
        // so the source must be replaced before it is used again after the pass ends.
        Random::set_source([&draws = draws, &next] { return draws[next++]; });
        aircraft->refresh_serial_number();
        EXPECT_STREQ(aircraft->get_serial_number(), serial);
        // Exactly two draws: a third would read past the end of the vector, and one fewer would
        // leave the year or the number fixed.
        EXPECT_EQ(next, 2u);
    }
    // Takes out the last lambda, whose references ended with the loop; a later draw through it
    // would read dead variables.
    Random::set_source({});
}

// The toggle looks at where the slider is, not where it is heading. At 0.6 the new target is 0
// whether the old target was 1 or 0, and exactly 0.5 still counts as the low side and goes to 1.
TEST_F(SF260Test, HeadsetCommandDecidesByTheSlidersValue)
{
    make("");
    EXPECT_EQ(sim.published_name(CommandId::sf260_headset_toggle), "tavermond/zyr/headset/toggle");
    EXPECT_EQ(sim.published_description(CommandId::sf260_headset_toggle), "Toggle the headsets");
    // The getter hands out a const reference; the cast lets the test put the slider into states
    // that the command alone would not leave it in, such as a value of 0.6 with a target of 0.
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
        // The end of the command must be handled without toggling again, otherwise the slider
        // would head back to where it came from.
        EXPECT_EQ(sim.fire(CommandId::sf260_headset_toggle, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
        // The slider follows its new target through its lag.
        for (int frame = 0; frame < 200; ++frame) {
            headset.update(0.05f);
        }
        EXPECT_NEAR(headset.get_valueprovider_value(), c.expected, 1e-3f) << c.value;
    }
    // Destroying the aircraft has to unregister its handler, or the sim would keep calling into a
    // dead object.
    aircraft.reset();
    EXPECT_EQ(sim.handler_count(CommandId::sf260_headset_toggle), 0);
}

// Three presses give 2, 1, 2, so the selector alternates between two values and does not run on to
// 3 or down to 0.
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
    // The military aircraft has a single position, so next() and prev() both leave it at 0. With
    // five, next() runs 1, 2, 3, 4, 0 and prev() then wraps from 0 back to 4.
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
    // Records begin and end under their own names, so that a call made from within accept() would
    // show up in the list. Opening and closing the visit is left to the code that calls accept().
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

// Checks both sides of each limit: fully open up to and including 40 kt, a tenth from there up to
// and including 120 kt, and closed above that. The command is the same in every row; only the
// airspeed changes how far the canopy gets.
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
        // One canopy serves all rows, so it is shut first; otherwise a row could pass on the
        // opening left by the row before.
        canopy.set_total_ratio(0.0f);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.kias);
        sim.fire(CommandId::flight_controls_door_open_1, ISimAdapter::COMMAND_BEGIN);
        // Thirty seconds of frames, so that the canopy has come to rest at its limit before it is
        // measured.
        for (int frame = 0; frame < 300; ++frame) {
            canopy.update(0.1f);
        }
        EXPECT_NEAR(canopy.get_open_ratio(), c.limit, 1e-4f) << c.kias;
    }
}

// Three effects of the seat are told apart here. The sounds move with a change of seat in either
// view, as the battery's x shows. The look command goes out only when the seat changes in view
// 1026. The head is placed when the host's view command ends, and only for the right seat in that
// view.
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
        // A marker: a head still at -1.0 at the end was not moved by the aircraft. The civil
        // aircraft on its left seat and the row in view 1000 both leave it there.
        sim.set_value(DataId::graphics_view_pilots_head_x, -1.0);
        SF260& sf260 = make(c.notes);
        // Forgets the commands sent while the aircraft was built, so the count below covers the
        // seat change alone.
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
        // The head is placed in answer to this command, so the check of its position has to come
        // after it. For the military aircraft left on its right seat, x goes from -1.0 to 0.3.
        EXPECT_EQ(sim.fire(CommandId::view_default_view, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_CONTINUE_HOST);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::graphics_view_pilots_head_x), c.head_x) << c.notes << c.view;
        aircraft.reset();
        EXPECT_EQ(sim.handler_count(CommandId::view_default_view), 0);
    }
}

// The saved position alone is not enough: the sounds' offsets are worked out from it, so
// load_state() has to apply the seat again. The new aircraft starts with the battery at -0.47, and
// only the load brings it to 0.47.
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
// Every item but the session's clock times, as key=value lines.
std::map<std::string, std::string> saved_values(const DataContainer& state)
{
    std::map<std::string, std::string> items;
    std::istringstream lines(state.to_string());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equal = line.find('=');
        // The first '=' splits the line, so a value may hold further ones. Without any '=', find()
        // gives npos, the key becomes the whole line, and the check below drops it.
        const std::string key = line.substr(0, equal);
        // Keys that end in ".time" are left out because they differ between two saves of the same
        // state. The length is tested first, which keeps the subtraction from wrapping round on
        // short keys.
        const bool clock = key.size() > 5 && key.compare(key.size() - 5, 5, ".time") == 0;
        if (equal != std::string::npos && !clock) {
            items[key] = line.substr(equal + 1);
        }
    }
    return items;
}

// Runs four seconds of frames so that the state has moved away from its starting values, then
// carries it over to a second aircraft. The variant must be the same on both sides, and the load
// follows on_enable() so that enabling cannot overwrite what was loaded.
TEST_F(SF260Test, EveryVariantsStateIsLoadedByAFreshAircraftAsSaved)
{
    for (const char* notes : {"", "SF260D BAF", "G1000", "SF260D BAF G1000"}) {
        SCOPED_TRACE(notes);
        make(notes);
        aircraft->on_enable();
        for (int frame = 0; frame < 120; ++frame) {
            sim.advance_time(1.0 / 30.0);
            aircraft->update(1.0f / 30.0f);
        }
        DataContainer first;
        aircraft->save_state(first);
        aircraft->on_disable();
        aircraft.reset();

        // Another object of the same variant, enabled, then loaded, saves the same values.
        make(notes);
        aircraft->on_enable();
        aircraft->load_state(first);
        DataContainer second;
        aircraft->save_state(second);
        aircraft->on_disable();
        // Guards the comparison below, which would also pass for two nearly empty states.
        EXPECT_GT(first.size(), 100u);
        // The engine cools by the moments between the save and the load.
        ZYRTest::expect_same_items(saved_values(first), saved_values(second),
                                   [](const std::string&, double value) { return std::fabs(value) * 1e-5; });
        aircraft.reset();
    }
}

// The using declaration makes register_messengers() callable from a test, and the inherited
// constructor lets the object be built just like an SF260.
struct ExposedSF260 : SF260 {
    using SF260::SF260;
    using SF260::register_messengers;
};

// Flaps to 0.4 take 125 kt, further 108 kt; the gear's tip comes from 108 kt, its wear only
// from 115 kt.
TEST_F(SF260Test, FlapsAndGearTipsShowAboveTheirBandsAndTheGearWearsOnlyFrom115Knots)
{
    // Does the steps of make() by hand, because the object must really be an ExposedSF260 for the
    // static_cast below to be valid.
    sim.set_plane_notes("");
    aircraft = std::make_unique<ExposedSF260>(sim);
    aircraft->init();
    aircraft->on_enable();
    ZYRTest::RegisteredTips tips(sim);
    static_cast<ExposedSF260&>(*aircraft).register_messengers(tips);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);

    struct FlapsCase {
        float flaps;
        float kias;
        const char* limit;
    };
    // Each limit is tried at the limit and one knot above: with flaps at 0.2, 125 kt shows nothing
    // and 126 kt shows the tip. Flaps of exactly 0.4 still belong to the 125 kt band, and
    // retracted flaps give no tip even at 200 kt.
    for (const FlapsCase& c : {FlapsCase{0.0f, 200.0f, nullptr}, FlapsCase{0.2f, 125.0f, nullptr},
                               FlapsCase{0.2f, 126.0f, "125"}, FlapsCase{0.4f, 126.0f, "125"},
                               FlapsCase{0.5f, 108.0f, nullptr}, FlapsCase{0.5f, 109.0f, "108"},
                               FlapsCase{1.0f, 115.0f, "108"}}) {
        sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, c.flaps);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.kias);
        const std::string shown = tips.shown();
        const std::string text = "with the current flaps settings is ";
        if (c.limit != nullptr) {
            EXPECT_NE(shown.find(text + c.limit + " KIAS"), std::string::npos) << c.flaps << " at " << c.kias << shown;
        } else {
            EXPECT_EQ(shown.find(text), std::string::npos) << c.flaps << " at " << c.kias << shown;
        }
    }
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 0.0);

    // Reads the wear out of a saved state; the status falls as the gear wears.
    const auto gear_status = [this] {
        DataContainer state;
        aircraft->save_state(state);
        return state.get_float("system.landinggear.status");
    };
    struct GearCase {
        float kias;
        bool tip;
        bool wears;
    };
    sim.set_array(DataId::aircraft_parts_acf_gear_deploy, {1.0, 1.0, 1.0});
    // The middle row matters most: 112 kt lies between the two limits, so the tip shows while the
    // status stays put. At 105 kt neither happens, at 125 kt both do.
    for (const GearCase& c : {GearCase{105.0f, false, false}, GearCase{112.0f, true, false},
                              GearCase{125.0f, true, true}}) {
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.kias);
        const float before = gear_status();
        bool tipped = false;
        // Ten seconds of frames, enough for wear to show in the status. A tip seen in any one
        // frame counts, so it need not still be showing at the end.
        for (int frame = 0; frame < 40; ++frame) {
            sim.advance_time(0.25);
            aircraft->update(0.25f);
            tipped = tipped || tips.shown().find("with the landing gear extended") != std::string::npos;
        }
        EXPECT_EQ(tipped, c.tip) << c.kias;
        EXPECT_EQ(gear_status() < before, c.wears) << c.kias;
    }
}

// A charged aircraft with both batteries switched as asked, run for a second.
class SF260ElectricalTest : public SF260Test
{
protected:
    // Index 0 is the main battery and index 1 the second one. Both are charged whatever their
    // switches say, so a dead bus comes from the switching and not from an empty battery. The
    // aircraft must have been made and enabled before.
    void power(bool main_on, bool second_on, bool master_on)
    {
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 181.0);
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 1, 100.0);
        sim.set_value(DataId::cockpit_electrical_battery_array_on, 0, main_on ? 1 : 0);
        sim.set_value(DataId::cockpit_electrical_battery_array_on, 1, second_on ? 1 : 0);
        aircraft->get_avionics()->set_switch(master_on);
        run(1.0f);
    }
    // Steps frames of 0.1 s and moves the sim's clock by the same amount before each update, so
    // that clock and frame time agree.
    void run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            sim.advance_time(0.1);
            aircraft->update(0.1f);
        }
    }
};

// With classic instruments, civil or military, the second battery feeds the bus even with the
// master off, while the main battery needs the master on. In the G1000 aircraft the second battery
// does not bring up this bus even with the master on; it takes the main battery and the master
// together.
TEST_F(SF260ElectricalTest, TheEmergencyBatteryKeepsTheClassicBusAlive)
{
    struct Case {
        const char* notes;
        bool main_on;
        bool second_on;
        bool master_on;
        bool bus;
    };
    for (const Case& c : {Case{"", false, true, false, true}, Case{"", true, false, false, false},
                          Case{"", true, false, true, true}, Case{"", false, false, true, false},
                          Case{"G1000", false, true, true, false}, Case{"G1000", true, true, false, false},
                          Case{"G1000", true, false, true, true}, Case{"SF260D BAF", false, true, false, true}}) {
        make(c.notes);
        aircraft->on_enable();
        power(c.main_on, c.second_on, c.master_on);
        EXPECT_EQ(aircraft->get_avionics()->get_ratioprovider_value() > 0.0f, c.bus)
            << c.notes << c.main_on << c.second_on << c.master_on;
        aircraft->on_disable();
        aircraft.reset();
    }
}

TEST_F(SF260ElectricalTest, TheG1000KeepsItsSecondGeneratorOn)
{
    make("G1000");
    aircraft->on_enable();
    // Switches the second generator off beforehand; the frames run by power() must bring it back
    // to 1.
    sim.set_value(DataId::cockpit_electrical_generator_on, 1, 0);
    power(true, false, true);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 1), 1);
}

TEST_F(SF260ElectricalTest, PullingTheEngineInstrumentsTakesTheirLoadOff)
{
    make("");
    aircraft->on_enable();
    // The main battery and the master are needed, since the load is measured on a live bus.
    power(true, false, true);
    const float loaded = sim.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0);
    // Compass, altimeters, engine instruments, RMI, DME, intercoms, autopilot.
    EXPECT_GE(loaded, 1.8f + 0.8f + 0.8f + 2.8f + 0.6f + 1.0f + 0.6f + 0.6f + 0.6f - 1e-3f);
    aircraft->get_breaker("engine_instruments")->set_switch(false);
    run(0.2f);
    // Measured against the earlier reading and not a fixed total, so the check holds whatever else
    // is drawing: just the 2.8 A of the engine instruments must be gone.
    EXPECT_NEAR(sim.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0), loaded - 2.8f, 1e-3f);
}

TEST_F(SF260ElectricalTest, TipTanksFillTheLeftMainWhileTheTransferPumpWaits)
{
    make("SF260D BAF");
    aircraft->on_enable();
    // The tanks are left main, right main and the two tips, in kilograms.
    sim.set_array(DataId::flightmodel_weight_m_fuel, {30.0, 20.0, 10.0, 10.0});
    power(true, false, true);
    aircraft->get_tip_tank_pump()->set_switch(true);
    run(10.0f);
    // The pump moves 0.02271 kg a second, so ten seconds bring the left main from 30 to about
    // 30.227 and take the same amount from the tips together. The right main must stay untouched,
    // which shows that the transfer pump is waiting.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_weight_m_fuel, 0), 30.0f + 10.0f * 0.02271f, 0.01f);
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_weight_m_fuel, 2) +
                    sim.get_float(DataId::flightmodel_weight_m_fuel, 3),
                20.0f - 10.0f * 0.02271f, 0.01f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_weight_m_fuel, 1), 20.0f);
    EXPECT_FALSE(aircraft->get_transfer_pump()->is_feeding());
    // It stops when the left main is full.
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 34.6);
    run(10.0f);
    // Just 0.02 kg is missing, less than one second of pumping. Without the stop at the tank's
    // capacity, ten seconds would have taken it to about 34.83.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_weight_m_fuel, 0), 34.62f);
    // With the engine's electric pump off the right main never tops the left one up.
    aircraft->get_tip_tank_pump()->set_switch(false);
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 20.0);
    run(10.0f);
    EXPECT_FALSE(aircraft->get_transfer_pump()->is_feeding());
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_weight_m_fuel, 1), 20.0f);
}

TEST_F(SF260Test, OnlyTheMainTiresTakeChocks)
{
    make("");
    EXPECT_FALSE(aircraft->get_front_tire()->can_handle_chocks());
    EXPECT_TRUE(aircraft->get_left_tire()->can_handle_chocks());
    EXPECT_TRUE(aircraft->get_right_tire()->can_handle_chocks());
    EXPECT_FLOAT_EQ(aircraft->get_front_tire()->get_overhaul_action()->get_price(), 210.0f);
    EXPECT_FLOAT_EQ(aircraft->get_left_tire()->get_overhaul_action()->get_price(), 220.0f);
}

// One frame of the corrections from a clean host: what each adds to the plug-in forces.
class SF260AerodynamicsTest : public SF260Test
{
protected:
    struct Flight {
        float gear;
        int on_ground;
        float kias;
        float yoke_roll;
        float aoa;
        float yaw_string;
        float power_w;
    };
    // Writes the whole flight state, clears the three forces and runs a single frame. Since the
    // corrections are added to what the forces already hold, clearing them is what makes the
    // result the corrections alone.
    void fly(const Flight& f)
    {
        sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, f.gear);
        sim.set_value(DataId::flightmodel_failures_onground_any, f.on_ground);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, f.kias);
        sim.set_value(DataId::cockpit2_controls_yoke_roll_ratio, f.yoke_roll);
        sim.set_value(DataId::flightmodel2_misc_aoa_angle_degrees, f.aoa);
        sim.set_value(DataId::flightmodel2_misc_yaw_string_angle, f.yaw_string);
        sim.set_value(DataId::cockpit2_engine_indicators_power_watts, 0, f.power_w);
        // At the ground: the corrections fade out with height.
        sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
        for (DataId id : {DataId::flightmodel_forces_faxil_plug_acf, DataId::flightmodel_forces_l_plug_acf,
                          DataId::flightmodel_forces_m_plug_acf}) {
            sim.set_value(id, 0.0);
        }
        sim.advance_time(0.1);
        aircraft->update(0.1f);
    }
};

TEST_F(SF260AerodynamicsTest, CorrectionsActInTheirOwnConditions)
{
    struct Case {
        const char* label;
        Flight flight;
        float axial;
        float roll;
        float pitch;
    };
    // Most rows come in pairs that differ in one condition, one with a force and one without. Full
    // yoke gives 7000 at 90 kt and half of that at 105 kt. The pitch from power fades out towards
    // 55 kt: at 30 kt, 25/55 of 0.0128944 times 100000 W is about -586, and at 55 kt it is 0. The
    // belly slide comes to about 11990.
    const Case cases[] = {
        {"gear down rolling", {1.0f, 1, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        {"gear up airborne", {0.0f, 0, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        // The composite is the airspeed itself: 100 on the curve (1, 100), (200, 24000).
        {"belly slide", {0.0f, 1, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 100.0f + 99.0f * 23900.0f / 199.0f, 0.0f, 0.0f},
        {"full left yoke at 90", {1.0f, 0, 90.0f, -1.0f, 0.0f, 0.0f, 0.0f}, 0.0f, -7000.0f, 0.0f},
        {"full right yoke at 105", {1.0f, 0, 105.0f, 1.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 3500.0f, 0.0f},
        {"angle of attack 20", {1.0f, 0, 90.0f, 0.0f, 20.0f, 0.0f, 0.0f}, 5000.0f, 0.0f, 0.0f},
        {"angle of attack 25", {1.0f, 0, 90.0f, 0.0f, 25.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        {"sideslip 10 at 160", {1.0f, 0, 160.0f, 0.0f, 0.0f, 10.0f, 0.0f}, 1200.0f, 0.0f, 0.0f},
        {"sideslip -4 at 160", {1.0f, 0, 160.0f, 0.0f, 0.0f, -4.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        {"power at 30",
         {1.0f, 0, 30.0f, 0.0f, 0.0f, 0.0f, 100000.0f},
         0.0f,
         0.0f,
         -0.0128944f * 25.0f / 55.0f * 100000.0f},
        {"power at 55", {1.0f, 0, 55.0f, 0.0f, 0.0f, 0.0f, 100000.0f}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A gear without power holds where the host had it at the first frame.
        make("");
        fly(c.flight);
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_faxil_plug_acf), c.axial, 1.0f) << c.label;
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_l_plug_acf), c.roll, 1.0f) << c.label;
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_m_plug_acf), c.pitch, 1.0f) << c.label;
        aircraft.reset();
    }
}

} // namespace
} // namespace ZYR
