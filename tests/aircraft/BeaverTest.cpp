/*
 * Checks the Beaver definition by running it against a fake simulator: the tests put values into
 * the adapter, build the definition from the plane's notes, step it with update() and compare what
 * it reports or writes back. One fixture owns the adapter and the definition, and tests that need
 * another engine or wider access build a subclass through the same make(). The checks cover the
 * two variants told apart by the notes, the loading data, the walk-around stations, the saved
 * state, the visiting order and a complete automatic start. Simulator values live in the adapter,
 * so they survive a rebuild of the definition within a test. Settings, the random source and the
 * dust clock are shared by the whole process, which is why they are put back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "VisitOrder.h"
#include "aircraft/thranda/Beaver.h"
#include "airframe/Dirt.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/Tire.h"
#include "avionics/Battery.h"
#include "avionics/Lamp.h"
#include "core/CustomSlider.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/BoosterCoil.h"
#include "engine/Cylinders.h"
#include "engine_models/WaspJunior.h"
#include "helpers/Units.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

using XPlane::Thranda::Beaver;

// The package's own items, as its aircraft publishes them.
const DataId mPackageItems[] = {
    DataId::thranda_views_cargopod,
    DataId::thranda_amphib,
    DataId::thranda_engine_emergthrottle,
    DataId::thranda_actuators_automixture,
    DataId::thranda_fuel_wobblepump,
    DataId::thranda_fuel_primerfill,
    DataId::thranda_fuel_underprimedoverprimed,
    DataId::thranda_sound_flooded,
    DataId::thranda_views_staticelements,
    DataId::thranda_views_chocks,
    DataId::thranda_covers_intakecover,
    DataId::thranda_covers_tiedownl,
    DataId::thranda_covers_tiedownr,
    DataId::thranda_covers_tiedownt,
    DataId::thranda_covers_pitotcoverl,
    DataId::thranda_covers_pitotcoverr,
};

// A parked Beaver package: cold and dark, six tanks, the package's items at 0 but the pod fitted.
class BeaverTest : public ::testing::Test
{
protected:
    // Fills the adapter before a definition exists, so that values read during its construction or
    // init() are already in place. A test that needs other starting values sets them before it
    // calls make().
    BeaverTest()
    {
        // The settings are a process-wide singleton. Dropping what an earlier test left keeps the
        // visibility checks independent of the order in which tests run.
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        for (DataId id : mPackageItems) {
            sim.set_value(id, 0.0);
        }
        // Has to follow the loop, which has just set this same item to 0. With the pod fitted, the
        // external tank and its station take part in the runs by default.
        sim.set_value(DataId::thranda_views_cargopod, 1.0);
        sim.set_array(DataId::thranda_lights_strobe, {0, 0, 0, 0});
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 6);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60, 40, 20, 20, 50});
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    // The order matters: the definition goes first, while the adapter and the settings still
    // exist. Then pending log lines are written while the capture is alive, and the settings go
    // last, so that nothing carries over to the next test.
    ~BeaverTest() override
    {
        beaver.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    // Builds and initialises a definition for the given notes, replacing an earlier one.
    // Definition may be a subclass of Beaver that can be constructed from the adapter, which lets
    // a test swap the engine parts or reach a hidden method. References and station pointers taken
    // from the previous definition are dead after this call.
    template <typename Definition = Beaver>
    Beaver& make(const std::string& notes)
    {
        // Set before construction, because the notes decide which variant is built and are not
        // passed as an argument.
        sim.set_plane_notes(notes);
        // Without this reset the assignment below would construct the new definition while the old
        // one is still alive, and two of them would share one adapter.
        beaver.reset();
        beaver = std::make_unique<Definition>(sim);
        beaver->init();
        return *beaver;
    }
    // Starts a walk-around in the given mode and returns the stations it would visit, in order.
    // The list is made anew at each call, so a changed simulator value shows in the next run. The
    // pointers are borrowed from the definition and must not be kept across make().
    std::vector<const WalkAroundStation*> run(WalkAroundMode mode)
    {
        WalkAround& walkaround = beaver->get_walkaround();
        walkaround.set_current_mode(mode);
        EXPECT_TRUE(walkaround.start_walkaround());
        // Copied before the walk-around ends, so the result does not depend on what ending it does
        // to the run list.
        const std::vector<const WalkAroundStation*> list(walkaround.get_run_list().begin(),
                                                         walkaround.get_run_list().end());
        walkaround.end_walkaround();
        return list;
    }
    // A checklist page as text: the title, then "label: todo" per item, "|" between them.
    static std::string page_text(const WalkAroundStation& station)
    {
        std::string text;
        for (const KneeboardEntry* entry : const_cast<WalkAroundStation&>(station).get_kneeboard_page().get_entries()) {
            if (const auto* title = dynamic_cast<const KneeboardTitle*>(entry)) {
                EXPECT_FALSE(title->must_reset_counters());
                text += title->get_label();
            } else if (const auto* todo = dynamic_cast<const KneeboardTodo*>(entry)) {
                text += "|" + todo->get_label() + ": " + todo->get_todo();
            }
        }
        return text;
    }
    // Cuts the page text at the first separator: "TAIL|Tail Wheel Strut and Tire: CHECK" gives
    // "TAIL". A page without items has no separator, find() returns npos and the whole text is the
    // title.
    static std::string title_of(const WalkAroundStation& station)
    {
        const std::string text = page_text(station);
        return text.substr(0, text.find('|'));
    }
    static std::vector<std::string> titles(const std::vector<const WalkAroundStation*>& stations)
    {
        std::vector<std::string> names;
        for (const WalkAroundStation* station : stations) {
            names.push_back(title_of(*station));
        }
        return names;
    }
    // Sets the single battery switch and element 0 of the array together, so that code reading
    // either one sees the same state. The charge is 400 in both cases: off means switched off, not
    // empty.
    void battery_on(bool on)
    {
        sim.set_value(DataId::cockpit_electrical_battery_on, on ? 1 : 0);
        sim.set_value(DataId::cockpit_electrical_battery_array_on, 0, on ? 1 : 0);
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 400.0);
    }

    // Members are destroyed in reverse order, so this order is a lifetime rule: the definition
    // goes before the adapter it was built on, the adapter before the files it points to, and the
    // log capture last.
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    FakeSimAdapter sim;
    std::unique_ptr<Beaver> beaver;
};

TEST_F(BeaverTest, IdentityRewardsAndFlags)
{
    // Empty notes give the land plane, which the tests use unless they ask for the floats.
    make("");
    EXPECT_STREQ(beaver->name(), "De Havilland Canada DHC-2 Beaver");
    EXPECT_STREQ(beaver->friendly_id(), "Thranda Beaver XP11");
    EXPECT_EQ(beaver->get_build_number(), 12u);
    EXPECT_FLOAT_EQ(beaver->get_flight_hour_max_reward(), 2000.0f);
    EXPECT_FLOAT_EQ(beaver->get_landing_max_reward(), 400.0f);
    EXPECT_FLOAT_EQ(beaver->get_bank_account_initial_amount(), 50000.0f);
    EXPECT_FLOAT_EQ(beaver->get_load_state_wait_s(), 2.0f);
    EXPECT_FALSE(beaver->is_towing_supported());
    EXPECT_EQ(beaver->get_towing(), nullptr);
    EXPECT_FALSE(beaver->is_weightandbalance_window_fully_supported());
    EXPECT_TRUE(beaver->is_experimental_fm_supported());
    // Fetched after make(), so the visibility is read as it stands once the definition has been
    // set up.
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::sidemenuoffset));
    EXPECT_FALSE(settings.is_setting_visible(SettingsId::advancedsteering));
    // Towing is off: the walk-around's hot spots are all there is.
    EXPECT_EQ(beaver->get_hotspot_positions_list().size(),
              beaver->get_walkaround().get_hotspot_positions_list().size());
}

struct VariantCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters and digits.
    const char* name;
    const char* notes;
    bool seaplane;
};

class BeaverVariantTest : public BeaverTest, public ::testing::WithParamInterface<VariantCase>
{};

TEST_P(BeaverVariantTest, OnlyTheExactNotesMakeTheSeaplane)
{
    const VariantCase& c = GetParam();
    // The floats take away the tail tire, the pre-heater and one station, 28 instead of 29. The
    // two pointers are null there, so callers have to check them before use.
    make(c.notes);
    EXPECT_EQ(beaver->is_seaplane(), c.seaplane);
    EXPECT_EQ(beaver->get_tail_tire() == nullptr, c.seaplane);
    EXPECT_EQ(beaver->get_preheater() == nullptr, c.seaplane);
    EXPECT_EQ(beaver->get_stations().size(), c.seaplane ? 28u : 29u);

    // The drag curve's end values hold outside it.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 50.0);
    // Each speed gets a frame of its own before the drag value is read.
    beaver->update(0.1f);
    EXPECT_FLOAT_EQ(beaver->get_drag_coefficient().get_valueprovider_value(), c.seaplane ? 0.435f : 0.338f);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 200.0);
    beaver->update(0.1f);
    EXPECT_FLOAT_EQ(beaver->get_drag_coefficient().get_valueprovider_value(), c.seaplane ? 0.48f : 0.357f);

    // The cabin cameras sit 0.15 m higher on the floats; the main-tire stations have fixed poses.
    const std::vector<std::unique_ptr<WalkAroundStation>>& stations = beaver->get_stations();
    // Stations are addressed by position, and 0, 8 and 11 serve both variants. A station added or
    // removed ahead of them shifts these checks. Here 0.216 + 0.15 gives the 0.366 of the floats.
    EXPECT_FLOAT_EQ(stations[0]->get_camera_position().y(), c.seaplane ? 0.366f : 0.216f);
    EXPECT_FLOAT_EQ(stations[8]->get_camera_position().y(), c.seaplane ? -1.593f : -0.2f);
    EXPECT_FLOAT_EQ(stations[11]->get_camera_position().x(), c.seaplane ? 3.607f : 3.58f);
    // Reached through back() because the closing cabin station has index 28 on wheels but 27 on
    // floats.
    EXPECT_FLOAT_EQ(stations.back()->get_camera_position().y(), c.seaplane ? 0.366f : 0.216f);

    // The loading model is the same on both.
    const WeightAndBalance& loading = beaver->get_weight_and_balance();
    EXPECT_TRUE(loading.load_stations().empty());
    EXPECT_EQ(loading.fuel_stations().size(), 6u);
}

// The second and third cases differ from the accepted text only in letter case and in one trailing
// blank, so a comparison that ignores case or trims the notes would fail here.
INSTANTIATE_TEST_SUITE_P(Notes, BeaverVariantTest,
                         ::testing::Values(VariantCase{"Seaplane", "Beaver Seaplane", true},
                                           VariantCase{"LowerCase", "beaver seaplane", false},
                                           VariantCase{"TrailingBlank", "Beaver Seaplane ", false},
                                           VariantCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                             return std::string(info.param.name);
                         });

// The number is 100 + draw % 788, which spans 100 to 887. A draw of 787 gives 887 and 788 wraps to
// 100. For 4000000000 the remainder is 104, hence 204; that draw is above the range of a signed
// 32-bit int, so it also catches a signed conversion.
TEST_F(BeaverTest, SerialNumbersRunFrom100To887)
{
    make("");
    for (const auto& [draw, serial] :
         std::vector<std::pair<unsigned, const char*>>{{0, "100"}, {787, "887"}, {788, "100"}, {4000000000u, "204"}}) {
        // The draw is copied into the lambda by name because a structured binding cannot be
        // captured directly in C++17.
        Random::set_source([draw = draw] { return draw; });
        beaver->refresh_serial_number();
        EXPECT_STREQ(beaver->get_serial_number(), serial) << draw;
    }
    // The source is static and outlives this test. An empty one takes the constant draw away
    // again, so later tests do not inherit it.
    Random::set_source({});
}

TEST_F(BeaverTest, TanksAndEnvelope)
{
    make("");
    const WeightAndBalance& loading = beaver->get_weight_and_balance();
    struct Tank {
        const char* name;
        float arm_in;
        float capacity_lb;
    };
    const Tank tanks[] = {{"Front Tank", 95.5f, 210.0f},      {"Center Tank", 119.6f, 210.0f},
                          {"Rear Tank", 140.0f, 150.0f},      {"Left Tip Tank", 140.0f, 129.0f},
                          {"Right Tip Tank", 140.0f, 129.0f}, {"External Tank", 100.0f, 259.0f}};
    // An assertion that ends the test, since the loop below indexes six stations.
    ASSERT_EQ(loading.fuel_stations().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const FuelStation& station = *loading.fuel_stations()[i];
        EXPECT_EQ(station.name(), tanks[i].name);
        // The same capacity is checked in two units, which ties the fuel density down. For the
        // front tank, 210 lb is 95.25 kg, 132.3 litres at 0.72 kg per litre, and about 34.95 US
        // gallons.
        EXPECT_NEAR(station.get_max_quantity(FuelUnit::Lbs), tanks[i].capacity_lb, 0.5f) << tanks[i].name;
        // In US gallons at 0.72 kg per litre.
        EXPECT_NEAR(station.get_max_quantity(FuelUnit::USG), tanks[i].capacity_lb * 0.45359236f / 0.72f / 3.785f, 0.05f)
            << tanks[i].name;
    }
    ASSERT_EQ(loading.cg_envelopes().size(), 1u);
    const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
    // Corners of the envelope as arm in inches and weight in pounds. The forward limit is vertical
    // at 126 up to 3250 lb and then slopes aft to 142 at 6200 lb; the aft limit stays at 146.5.
    const std::vector<std::pair<float, float>> expected = {{126.0f, 2500.0f},
                                                           {126.0f, 3250.0f},
                                                           {142.0f, 6200.0f},
                                                           {146.5f, 6200.0f},
                                                           {146.5f, 2500.0f}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].arm_inches, expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(points[i].weight_lbs, expected[i].second, 0.05f) << i;
    }
    struct Load {
        float arm_in;
        float weight_lb;
        bool inside;
    };
    const CGEnvelope& envelope = *loading.cg_envelopes()[0];
    // The loads sit close to either side of each limit except the bottom one. On the sloping edge
    // the forward limit at 5000 lb is 126 + 16 x 1750 / 2950, about 135.5 in, so 136 is just
    // inside. At 4500 lb it is about 132.8 in, so 127 is outside although it lies aft of 126.
    for (const Load& load : {Load{136.0f, 5000.0f, true}, Load{144.0f, 6190.0f, true}, Load{144.0f, 6210.0f, false},
                             Load{125.9f, 3000.0f, false}, Load{126.1f, 3000.0f, true}, Load{146.6f, 4000.0f, false},
                             Load{146.4f, 4000.0f, true}, Load{127.0f, 4500.0f, false}}) {
        // The corners are kept in inches and pounds, but this question is asked in metres and
        // kilograms, hence the conversions.
        EXPECT_EQ(envelope.is_in_envelope(Helpers::inches_to_m(load.arm_in), Helpers::lbs_to_kg(load.weight_lb)),
                  load.inside)
            << load.arm_in << " in, " << load.weight_lb << " lb";
    }
}

TEST_F(BeaverTest, TheExternalTankAndItsStationNeedTheCargoPod)
{
    make("");
    // Starts a new preflight run each time it is called, so the count reflects the pod as it is
    // set at that moment.
    auto external_check = [this] {
        const std::vector<std::string> names = titles(run(WALKAROUND_PREFLIGHT));
        return std::count(names.begin(), names.end(), "EXTERNAL TANK");
    };
    EXPECT_EQ(external_check(), 1);
    EXPECT_GT(beaver->get_external_tank().get_quantity(FuelUnit::Kg), 0.0f);

    // No update() runs after this, so the removal has to show in the run list and in the tank's
    // quantity without waiting for a frame.
    sim.set_value(DataId::thranda_views_cargopod, 0.0);
    EXPECT_EQ(external_check(), 0);
    EXPECT_FLOAT_EQ(beaver->get_external_tank().get_quantity(FuelUnit::Kg), 0.0f);
}

TEST_F(BeaverTest, WalkAroundRuns)
{
    // Titles repeat within a run because different stations can share one: the first and last
    // cabin pages, for example, carry different items. The order of the titles is therefore
    // compared, not just their presence.
    make("");
    EXPECT_EQ(
        titles(run(WALKAROUND_LIGHTS_CHECK)),
        (std::vector<std::string>{"CABIN", "FUSELAGE", "RIGHT WING LEADING EDGE", "LEFT WING LEADING EDGE", "CABIN"}));
    EXPECT_EQ(titles(run(WALKAROUND_POSTFLIGHT)),
              (std::vector<std::string>{"LEFT SIDE", "NOSE", "RIGHT SIDE", "RIGHT WING LEADING EDGE", "EMPENNAGE",
                                        "LEFT WING LEADING EDGE", "LEFT WING LEADING EDGE"}));
    // The 26 include the external tank's station, as the fixture fits the pod.
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 26u);
    // The lights checks at the start and the end; rows 2 to 5 and 7 offer no hot spot.
    EXPECT_EQ(beaver->get_walkaround().get_hotspot_positions_list().size(), 23u);

    // Off their wheels the two main-tire stations are skipped in every mode.
    sim.set_value(DataId::thranda_amphib, 1.0);
    // The value was changed on the live land plane without a new make(), so the choice of stations
    // must be made when a run starts. The preflight count below drops by the same two stations,
    // from 26 to 24.
    const std::vector<std::string> post = titles(run(WALKAROUND_POSTFLIGHT));
    EXPECT_EQ(std::count(post.begin(), post.end(), "LEFT SIDE"), 0);
    EXPECT_EQ(std::count(post.begin(), post.end(), "RIGHT SIDE"), 0);
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 24u);
}

TEST_F(BeaverTest, ChecklistPagesCarryTheirItems)
{
    make("");
    // The indexes used here hold for the land plane; on the floats the list is one shorter and has
    // no index 28. The texts are compared whole, so the order and the wording of the items count
    // too.
    const std::vector<std::unique_ptr<WalkAroundStation>>& stations = beaver->get_stations();
    EXPECT_EQ(page_text(*stations[0]), "CABIN|Master Switch: ON|Lights Switches: ON");
    EXPECT_EQ(page_text(*stations[3]),
              "CABIN|Throttle: IDLE|Propeller Control: FULL DECREASE RPM"
              "|Mixture Control Lever: IDLE CUT-OFF");
    EXPECT_EQ(page_text(*stations[10]),
              "NOSE|Engine inlet: CHECK for obstructions"
              "|Engine Compartment: CHECK for Leaks and General Condition"
              "|Propeller: CHECK");
    EXPECT_EQ(page_text(*stations[21]), "TAIL|Tail Wheel Strut and Tire: CHECK");
    EXPECT_EQ(page_text(*stations[28]), "CABIN|Lights Switches: OFF|Master Switch: OFF");
    EXPECT_EQ(stations[10]->get_window_size().height(), 400u);
    EXPECT_EQ(stations[0]->get_window_size().height(), 580u);
    // Modes keep their order: the wing lights are checked first in the lights check.
    EXPECT_TRUE(stations[14]->supports_mode(WALKAROUND_LIGHTS_CHECK));
    EXPECT_TRUE(stations[14]->supports_mode(WALKAROUND_PREFLIGHT));
    EXPECT_FALSE(stations[14]->supports_mode(WALKAROUND_POSTFLIGHT));
}

// Fills a store and records the order of the keys.
struct KeyOrder : IDataReceiver {
    std::vector<std::string> keys;
    // The values are dropped, since just the order of the calls matters. The setters for the
    // different types share one list, which keeps the order across types.
    void set_int(const char* key, int) override { keys.emplace_back(key); }
    void set_float(const char* key, float) override { keys.emplace_back(key); }
    void set_double(const char* key, double) override { keys.emplace_back(key); }
    void set_bool(const char* key, bool) override { keys.emplace_back(key); }
    void set_string(const char* key, const char*) override { keys.emplace_back(key); }
    // Whether the first key starting with each prefix comes in the prefixes' order.
    bool in_order(const std::vector<std::string>& prefixes) const
    {
        // Position of the previous prefix's first key. Each prefix is searched from the start of
        // the list, so a key that comes too early is found there and reported as out of order, not
        // merely as absent. Other keys may lie in between.
        std::size_t last = 0;
        for (const std::string& prefix : prefixes) {
            const auto found = std::find_if(keys.begin(), keys.end(),
                                            [&prefix](const std::string& key) { return key.rfind(prefix, 0) == 0; });
            // A prefix without a key fails just like one that comes too early. The comparison is
            // strict, so two prefixes may match the same key. The failure names the prefix and the
            // search stops there.
            if (found == keys.end() || static_cast<std::size_t>(found - keys.begin()) < last) {
                ADD_FAILURE() << prefix;
                return false;
            }
            last = static_cast<std::size_t>(found - keys.begin());
        }
        return true;
    }
};

class BeaverStateTest : public BeaverTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Dust builds with the wall clock: held still, a slow run changes nothing.
    BeaverStateTest()
    {
        // Runs after the base fixture's constructor but before the test body calls make(), so the
        // definition sees the constant time from its start.
        Dirt::set_time_source([] { return 1.0e9; });
    }
    // The time source is static, so it is cleared here for the tests that follow.
    ~BeaverStateTest() override { Dirt::set_time_source(nullptr); }
    // The items of a store but the wall-clock times of the save.
    static std::map<std::string, std::string> items(const DataContainer& data)
    {
        // A sorted map from key to text, so two stores can be compared whatever the order of their
        // lines. A key that occurs twice keeps its last value.
        std::map<std::string, std::string> found;
        std::istringstream lines(data.to_string());
        for (std::string line; std::getline(lines, line);) {
            // Splitting at the first '=' leaves later ones in the value. A line without one yields
            // npos, which makes the key the whole line, and the check below discards it.
            const std::size_t equal = line.find('=');
            const std::string key = line.substr(0, equal);
            const bool wall_clock = key.size() > 5 && key.compare(key.size() - 5, 5, ".time") == 0;
            if (equal != std::string::npos && !wall_clock) {
                found[key] = line.substr(equal + 1);
            }
        }
        return found;
    }
};

TEST_P(BeaverStateTest, ASavedStateLoadsIntoAFreshDefinitionUnchanged)
{
    // A session as the manager runs it: the state loaded (none yet), frames, the state saved.
    make(GetParam());
    // Loading an empty store has to work, as there is no state yet at this point.
    beaver->load_state(DataContainer());
    battery_on(true);
    beaver->on_enable();
    // Thirty frames of 0.1 s, 3 s in all, so the saved state comes from a definition that has run
    // and not from its initial values alone.
    for (int i = 0; i < 30; ++i) {
        beaver->update(0.1f);
    }
    beaver->refresh_serial_number();
    DataContainer saved;
    beaver->save_state(saved);
    beaver->on_disable();

    // Only the definition is new. The adapter keeps its values from the session above, such as the
    // battery switch.
    make(GetParam());
    beaver->load_state(saved);
    // A frame of no time hands the loaded switches to the host.
    beaver->update(0.0f);
    DataContainer again;
    beaver->save_state(again);
    const std::map<std::string, std::string> before = items(saved);
    const std::map<std::string, std::string> after = items(again);
    // Guards the comparison itself: if saving wrote little or nothing, the loop below would pass
    // without proving anything.
    EXPECT_GT(before.size(), 200u);
    // Equal sizes, together with each earlier key being found later, mean that both stores hold
    // the same keys, so an extra key in the second one is caught as well.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [key, text] : before) {
        const auto found = after.find(key);
        ASSERT_NE(found, after.end()) << key;
        char* end = nullptr;
        // A value counts as a number when strtod() consumes all of a non-empty text; anything else
        // is compared as text. The tolerance grows with the value: for 1000 it is 0.00001 + 0.001,
        // about 0.00101.
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') {
            // Floats printed with six decimals come back a hair apart.
            EXPECT_NEAR(std::strtod(found->second.c_str(), nullptr), value, 1e-5 + std::fabs(value) * 1e-6) << key;
        } else {
            EXPECT_EQ(found->second, text) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, BeaverStateTest, ::testing::Values("", "Beaver Seaplane"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The empty notes cannot serve as a test name, so the first character
                             // decides between the two.
                             return std::string(info.param[0] != '\0' ? "Seaplane" : "Land");
                         });

TEST_F(BeaverTest, SavesItsPartsInOrder)
{
    make("");
    // Receives the keys directly in place of a DataContainer, so the order seen is that of the
    // save calls themselves.
    KeyOrder order;
    beaver->save_state(order);
    EXPECT_TRUE(order.in_order({"weightandbalance.",
                                "aircraft.serialnumber",
                                "system.electrical.gyro",
                                "system.electrical.cb.starter",
                                "system.electrical.cb.fuel_press",
                                "system.electrical.cb.eng_instr",
                                "system.electrical.cb.boostcoil",
                                "system.electrical.cb.oil_temp",
                                "system.engine[0]",
                                "system.electrical.battery[0]",
                                "system.electrical.light.beacon",
                                "system.electrical.light.navigation",
                                "system.electrical.light.strobe",
                                "system.electrical.light.landing",
                                "system.tires.tire[0]",
                                "system.tires.tire[2]",
                                "system.tires.tire[3]",
                                "system.tiedown[0]",
                                "system.tiedown[1]",
                                "system.tiedown[2]",
                                "systems.lamp[0]"}));
}

TEST_F(BeaverTest, AcceptVisitsTheMembersInOrder)
{
    make("");
    ZYRTest::VisitOrder order;
    beaver->accept(order);
    std::vector<std::string> names = order.names;
    // The engine model's own parts follow its description up to the battery.
    const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
    ASSERT_NE(engine, names.end());
    // The search starts at the engine, not at the beginning, which keeps the range to erase
    // well-formed.
    const auto battery = std::find(engine, names.end(), "Battery");
    ASSERT_NE(battery, names.end());
    names.erase(engine + 1, battery);
    const std::vector<std::string> expected = {
        "AircraftConfiguration", "AltimeterIndicator",   "AltimeterIndicator",      "VerticalSpeedIndicator",
        "AirspeedIndicator",     "OilPressureIndicator", "OilTemperatureIndicator", "FuelPressureIndicator",
        "RPMIndicator",          "CHTIndicator",         "FuelQuantityIndicator",   "FuelQuantityIndicator",
        "FuelQuantityIndicator", "CircuitBreaker",       "CircuitBreaker",          "CircuitBreaker",
        "CircuitBreaker",        "CircuitBreaker",       "EngineDescription",       "Battery"};
    // Has to hold before the next line, which would otherwise step past the end of the list.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
    const std::vector<std::string> tail = {
        "TieDown", "TieDown", "TieDown", "EnginePreHeater",       "Dirt",        "CustomSlider",
        "Tire",    "Tire",    "Tire",    "StaticElementsManager", "PitotSystem", "Lamp"};
    // The tail is compared from the first tie-down on. Names between the battery and the
    // tie-downs, or after the lamp, are not checked here.
    const auto tiedowns = std::find(names.begin(), names.end(), "TieDown");
    ASSERT_GE(names.end() - tiedowns, static_cast<long>(tail.size()));
    EXPECT_EQ(std::vector<std::string>(tiedowns, tiedowns + tail.size()), tail);
}

// Notes the address of each messenger as it is added and then passes it on, so the queue still
// behaves like the real one.
struct RecordedQueue : MessageQueue {
    using MessageQueue::MessageQueue;
    std::vector<const IMessenger*> added;
    void add_messenger(const IMessenger& messenger) override
    {
        added.push_back(&messenger);
        MessageQueue::add_messenger(messenger);
    }
};

// Makes register_messengers() callable from a test without changing the class itself.
struct ExposedBeaver : Beaver {
    using Beaver::Beaver;
    using Beaver::register_messengers;
};

TEST_F(BeaverTest, MessengersComeBeforeTheEnginesOwn)
{
    for (const char* notes : {"", "Beaver Seaplane"}) {
        make<ExposedBeaver>(notes);
        RecordedQueue queue(sim);
        // The downcast holds only because make() was asked for an ExposedBeaver just above.
        static_cast<ExposedBeaver&>(*beaver).register_messengers(queue);
        RecordedQueue engine(sim);
        // The engine model registers once more into a queue of its own. Its count shows how many
        // entries at the end of the first queue belong to it, and the rest are the definition's.
        beaver->get_engine_model()->register_messenger(engine);
        const std::size_t own = queue.added.size() - engine.added.size();
        // The avionics master, two tips, ten units, the land plane's pre-heater.
        EXPECT_EQ(own, notes[0] == '\0' ? 14u : 13u) << notes;
        if (notes[0] == '\0') {
            // Compared as IMessenger pointers because that is what the queue recorded; the address
            // of the base part can differ from that of the complete object.
            EXPECT_EQ(queue.added[own - 1], static_cast<const IMessenger*>(beaver->get_preheater()));
        }
        // Compares the rest in order too, so the definition must add nothing after the engine's
        // messengers.
        EXPECT_EQ(std::vector<const IMessenger*>(queue.added.begin() + own, queue.added.end()), engine.added);
    }
}

// The guard opens toward 1.96 by (target - value) x min(dt x 8, 1) each frame.
TEST_F(BeaverTest, TheBoosterCoilGuardFollowsItsCoverWithoutOvershooting)
{
    make("");
    ASSERT_NE(beaver->get_booster_coil(), nullptr);
    beaver->get_booster_coil()->set_cover(true);
    const CustomSlider& guard = beaver->get_booster_coil_cover();
    EXPECT_STREQ(guard.get_name(), "tavermond/zyr/engine/boostercoil/cover/ratio");
    struct Frame {
        float dt;
        float expected;
    };
    float value = 0.0f;
    // A frame of 0 or negative time must leave the guard alone. Then 0.01 s gives 1.96 x 0.08 =
    // 0.1568, and 0.1 s adds 0.8 of the remaining 1.8032, which makes 1.5994. At 1 s the factor
    // would be 8 without the cap and throw the guard far past 1.96.
    for (const Frame& frame : {Frame{0.0f, 0.0f}, Frame{-1.0f, 0.0f}, Frame{0.01f, 0.1568f}, Frame{0.1f, 1.5994f},
                               Frame{1.0f, 1.96f}, Frame{1.0f, 1.96f}}) {
        beaver->update(frame.dt);
        value = guard.get_valueprovider_value();
        EXPECT_NEAR(value, frame.expected, 1e-4f) << frame.dt;
    }
    beaver->get_booster_coil()->set_cover(false);
    // On the way down only the bounds are checked: each frame stays between 0 and the previous
    // value, starting from the 1.96 reached above, and the last one ends at 0.
    for (float dt : {0.01f, 0.05f, 0.125f, 0.5f, 1.0f}) {
        beaver->update(dt);
        const float next = guard.get_valueprovider_value();
        EXPECT_GE(next, 0.0f) << dt;
        EXPECT_LE(next, value) << dt;
        value = next;
    }
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(BeaverTest, TheAutoMixtureForcesTheEmergencyThrottleShut)
{
    make("");
    // First without the automatic mixture: the lever set here must pass through a frame untouched,
    // which shows that the later 0 comes from the mixture setting.
    sim.set_value(DataId::thranda_engine_emergthrottle, 0.7);
    beaver->update(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_engine_emergthrottle), 0.7f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_actuators_automixture), 0.0f);

    DataContainer state;
    // A store with this single key is enough to select the automatic mixture; index 1 is the one
    // for which is_using_automixture() holds.
    state.set_int("systems.engine[0].mixtureprovider.index", 1);
    beaver->load_state(state);
    // If the key no longer selected the automatic mixture, the frame below would prove nothing, so
    // the test ends here.
    ASSERT_TRUE(beaver->get_engine_model()->is_using_automixture());
    beaver->update(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_engine_emergthrottle), 0.0f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_actuators_automixture), 1.0f);
}

TEST_F(BeaverTest, MainTireChocksAreHiddenOnWaterAndOnFloats)
{
    make("");
    struct Case {
        int amphib;
        int surface;
        bool hidden;
    };
    // An amphib value of 1 or a surface of 1 hides the chocks, each on its own. The last case, 2
    // and 3, keeps them shown, so a test for any non-zero value would be wrong.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{2, 3, false}}) {
        sim.set_value(DataId::thranda_amphib, c.amphib);
        sim.set_value(DataId::flightmodel_ground_surface_texture_type, c.surface);
        // The second frame runs with unchanged values. It catches code that hides the chocks only
        // when a value changes and not in each frame.
        for (int frame = 0; frame < 2; ++frame) {
            // Shown again by the user between the frames.
            beaver->get_left_tire().set_chock_visible(true);
            beaver->get_right_tire().set_chock_visible(true);
            beaver->update(0.1f);
            EXPECT_EQ(beaver->get_left_tire().is_chock_visible(), !c.hidden) << c.amphib << c.surface;
            EXPECT_EQ(beaver->get_right_tire().is_chock_visible(), !c.hidden) << c.amphib << c.surface;
        }
    }
}

TEST_F(BeaverTest, TheFuelPressureWarningNeedsTheBattery)
{
    make("");
    beaver->on_enable();
    // The engine stands: no fuel pressure.
    for (bool on : {true, false, true}) {
        battery_on(on);
        beaver->update(0.1f);
        ASSERT_EQ(beaver->get_battery().is_running(), on);
        EXPECT_EQ(beaver->get_fuel_pressure_warning().is_running(), on);
    }
}

TEST_F(BeaverTest, PrimerAndWobblePumpAreShownOnThePanel)
{
    make("");
    // Starts from -1 so that a value the definition never writes cannot pass by matching a ratio
    // of 0.
    sim.set_value(DataId::thranda_fuel_wobblepump, -1.0);
    sim.set_value(DataId::thranda_fuel_primerfill, -1.0);
    beaver->update(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_fuel_wobblepump),
                    beaver->get_engine_model()->get_wobble_pump_ratio());
    EXPECT_FLOAT_EQ(sim.get_float(DataId::thranda_fuel_primerfill),
                    beaver->get_engine_model()->get_primer_fill_ratio());
}

// An engine model that offers none of the parts the definition borrows.
struct PartlessEngine : ISystemVisitable {
    // Visits nothing, so an extractor sent through this engine finds no part of any type.
    void accept(ISystemVisitor&) override {}
};

struct BeaverWithoutEngineParts : Beaver {
    using Beaver::Beaver;
    // A virtual call made in Beaver's own constructor would not reach this override, so the parts
    // have to be looked up later, once the object is complete.
    ISystemVisitable& engine_parts() const override { return partless; }
    // Mutable because engine_parts() is const but hands out a non-const reference.
    mutable PartlessEngine partless;
};

TEST_F(BeaverTest, MissingEnginePartsAreLoggedOnceAndLeftOut)
{
    make<BeaverWithoutEngineParts>("");
    // Log lines can be held back, so they are flushed before they are counted.
    Log::flush_pending();
    // One line for each of the four lookups that fail. The same count at the end of the test shows
    // that frames do not repeat the lookup or its message.
    EXPECT_EQ(logger.count("SystemExtractor: Cannot find"), 4) << logger.lines();
    EXPECT_EQ(beaver->get_booster_coil(), nullptr);
    // No cover, no oil system: their two stations are left out.
    EXPECT_EQ(beaver->get_stations().size(), 27u);

    beaver->on_enable();
    battery_on(true);
    // The frames must run with the parts absent. The battery is on, which with the normal engine
    // is enough to light the fuel pressure warning; here it has to stay off.
    for (float dt : {0.1f, 1.0f}) {
        beaver->update(dt);
    }
    EXPECT_FLOAT_EQ(beaver->get_booster_coil_cover().get_valueprovider_value(), 0.0f);
    EXPECT_FALSE(beaver->get_fuel_pressure_warning().is_running());
    Log::flush_pending();
    EXPECT_EQ(logger.count("SystemExtractor: Cannot find"), 4);
}

// Cold and dark on the stand-in's engine rotation: the automatic start takes the covers off
// and runs the radial's script.
TEST_F(BeaverTest, StartsItselfFromColdAndDark)
{
    // Tanks 3 and 4, the left and right tips, sit at -5 and 5, and the others on the centre line.
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {0, 0, 0, -5, 5, 0});
    sim.set_value(DataId::fuel_selector_left, 1);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {410});
    sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0});
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    // Built only now, after the weather, fuel selector and battery values above are set.
    make("");
    beaver->on_enable();
    beaver->get_left_tire().set_chock_visible(true);
    // Plays the simulator's part between frames in steps of 1/30 s. The order counts: the battery
    // switch is copied to the array before update() reads it, and the mixture lever reaches the
    // engine before the rotation is worked out from the new state. Time moves on last.
    auto frames = [this](float seconds) {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            beaver->update(dt);
            sim.set_value(DataId::flightmodel_engine_engn_mixt, 0,
                          sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0));
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    };
    // A second without any command, to show that the engine does not start by itself.
    frames(1.0f);
    EXPECT_FALSE(beaver->get_engine_model()->is_running());
    beaver->autostart();
    // Checked before another frame runs, so the chocks must be removed within the autostart()
    // call. Starting the engine is left to the frames that follow.
    EXPECT_FALSE(beaver->get_left_tire().is_chock_visible());
    // The start advances only with frames, so it gets 120 simulated seconds, about 3600 of them,
    // to finish.
    frames(120.0f);
    // The cylinders are reached through the engine model's visitor; the assertion ends the test if
    // none were found, before the pointer is used.
    Cylinders* cylinders = SystemExtractor<Cylinders>(*beaver->get_engine_model()).extract();
    ASSERT_NE(cylinders, nullptr);
    EXPECT_TRUE(cylinders->is_running());
    EXPECT_GT(cylinders->get_rpm(), 500.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
}

} // namespace
} // namespace ZYR
