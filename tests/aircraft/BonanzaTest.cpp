/*
 * Checks three Bonanza packages (F33A in two versions, V35B) against a fake simulator host, with
 * no real X-Plane behind them. The fixture seeds the host's values, make() sets the host version,
 * then builds and initialises one definition, and the tests drive it through on_enable(), update()
 * and the walkaround and read the results back from the definition or from the host. Values that
 * set-up reads have to be in the fake host before make(), and frames run between on_enable() and
 * on_disable(). The settings instance and the random source are shared by the whole process, so
 * the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "StateKeys.h"
#include "VisitOrder.h"
#include "aircraft/carenado/BonanzaF33V3.h"
#include "aircraft/carenado/BonanzaF33V4.h"
#include "aircraft/carenado/BonanzaV35BV3.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "engine_models/IO520BB.h"
#include "helpers/Units.h"
#include "ui/Kneeboard.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

using XPlane::Carenado::Bonanza;
using XPlane::Carenado::BonanzaF33V3;
using XPlane::Carenado::BonanzaF33V4;
using XPlane::Carenado::BonanzaV35BV3;

using Factory = std::function<std::unique_ptr<Bonanza>(ISimAdapter&)>;

// Hides the concrete package behind one signature, so that tables and loops can mix all three.
// Each call builds a new definition and leaves init() to make().
template <typename Definition>
Factory factory()
{
    return [](ISimAdapter& adapter) { return std::make_unique<Definition>(adapter); };
}

// A parked Bonanza package on the fake host: one engine, two main tanks of fuel, a camera.
class BonanzaTest : public ::testing::Test
{
protected:
    // Runs before a definition exists, because set-up reads these values. Destroying the settings
    // instance first drops whatever an earlier test switched. Four tanks are declared, but only
    // the first two hold fuel (60 kg each), and all 24 custom sliders start at 0, so a V35B starts
    // without its tip tanks.
    BonanzaTest()
    {
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 950.0);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 4);
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1, -5, 5});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60, 0, 0});
        sim.set_array(DataId::cockpit2_switches_custom_slider_on, std::vector<double>(24, 0.0));
    }
    // The aircraft goes first, while the host, the log and the settings instance it may still use
    // are alive. Clearing the random source removes a lambda that a test installed, which would
    // otherwise carry over into the next test.
    ~BonanzaTest() override
    {
        aircraft.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
        Random::set_source({});
    }

    // The version is set before construction, so that version branches taken in the constructor or
    // in init() see it. A second call builds the new definition and only then destroys the old
    // one, so references returned earlier are dead afterwards, while the values in sim carry over.
    Bonanza& make(const Factory& make_definition, int version = 11300)
    {
        sim.set_sim_version(version);
        aircraft = make_definition(sim);
        aircraft->init();
        return *aircraft;
    }
    // Copies the run list before the walkaround ends, so the result doesn't depend on what ending
    // does to that list. The pointers own nothing: use them before the next make(). A failed start
    // is reported, but the helper still goes on.
    std::vector<const WalkAroundStation*> run(WalkAroundMode mode)
    {
        WalkAround& walkaround = aircraft->get_walkaround();
        walkaround.set_current_mode(mode);
        EXPECT_TRUE(walkaround.start_walkaround());
        std::vector<const WalkAroundStation*> stations(walkaround.get_run_list().begin(),
                                                       walkaround.get_run_list().end());
        walkaround.end_walkaround();
        return stations;
    }
    // Uses the camera's x as a fingerprint for a station, which lets a test compare a whole run,
    // order included, with a plain list of numbers.
    std::vector<float> run_xs(WalkAroundMode mode)
    {
        std::vector<float> xs;
        for (const WalkAroundStation* station : run(mode)) {
            xs.push_back(station->get_camera_position().x());
        }
        return xs;
    }
    // Writes element 10 of the slider array and leaves the others alone. The tests call it after
    // make(), so the definition has to follow the slider instead of fixing its state at set-up.
    void set_tip_tanks(int fitted) { sim.set_value(DataId::cockpit2_switches_custom_slider_on, 10, fitted); }

    // The order of these members matters, as they are destroyed from last to first: the aircraft
    // before the adapter it refers to, the adapter before the camera and files it was given
    // pointers to, and the log capture last.
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::unique_ptr<Bonanza> aircraft;
};

struct VariantCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    Factory make;
    int version;
    const char* display_name;
    const char* friendly_id;
    const char* hint;
    unsigned build;
    std::size_t stations;
    // Counts the walkaround's own list. The definition's list is expected to hold one more.
    std::size_t hot_spots;
    // At 141.84 kt below 2000 ft: the linear set of the F33A for host version 11, the older
    // packages' linear set from 11000 on and their polynomial set below.
    float drag;
    // The host's trim time 4 s with the trim at or above neutral.
    float trim_time;
};

class BonanzaVariantTest : public BonanzaTest, public ::testing::WithParamInterface<VariantCase>
{};

// Checks one row of the table: the fixed identity data first, then one frame at a known speed,
// height and trim position, where the drag and the trim time show which version branch was taken.
TEST_P(BonanzaVariantTest, IdentityStationsAndVersionBranches)
{
    const VariantCase& c = GetParam();
    Bonanza& definition = make(c.make, c.version);
    EXPECT_STREQ(definition.name(), c.display_name);
    EXPECT_STREQ(definition.friendly_id(), c.friendly_id);
    EXPECT_STREQ(definition.installation_hint_id(), c.hint);
    EXPECT_EQ(definition.get_build_number(), c.build);
    EXPECT_FLOAT_EQ(definition.get_flight_hour_max_reward(), 270.0f);
    EXPECT_FLOAT_EQ(definition.get_landing_max_reward(), 100.0f);
    EXPECT_EQ(definition.get_stations().size(), c.stations);
    EXPECT_EQ(definition.get_walkaround().get_hotspot_positions_list().size(), c.hot_spots);
    // The towing camera is the last hot spot.
    const std::list<Position3D*> spots = definition.get_hotspot_positions_list();
    ASSERT_EQ(spots.size(), c.hot_spots + 1);
    EXPECT_FLOAT_EQ(spots.back()->z(), -3.98f);
    EXPECT_NE(definition.get_cowl_flaps_drag(), nullptr);
    EXPECT_FALSE(definition.get_kneeboard().get_sections().empty());

    // The first on_enable() runs before the test has given the host a trim time, the second after
    // it has become 4 s. The expected 4 or 20 s must come from that later value, so an early
    // enable may not fix the result.
    definition.on_enable();
    sim.set_value(DataId::aircraft_controls_acf_elev_trim_time, 4.0);
    definition.on_enable();
    sim.set_value(DataId::flightmodel2_controls_elevator_trim, 0.1);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 141.84);
    sim.set_value(DataId::flightmodel_position_elevation, 0.0);
    definition.update(0.1f);
    EXPECT_NEAR(definition.get_drag_coefficient().get_valueprovider_value(), c.drag, 1e-4f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_elev_trim_time), c.trim_time);
    definition.on_disable();
}

// Rows sit on both sides of host version 11000. The trim time goes from 4 to 20 s there for each
// package, but the drag changes only for the two older ones, from 0.124 to 0.1405; the F33A for
// version 11 keeps 0.16641. The six-digit 112600 has to land in the upper branch too. The V35B has
// one station and one hot spot more than the F33A.
std::vector<VariantCase> variant_cases()
{
    const char* f33 = "Beechcraft Bonanza F33A";
    const char* f33_v3_hint = "Carenado Bonanza F33A v3.2 for X-Plane 10";
    const char* f33_v4_hint = "Carenado Bonanza F33A v1.1 or newer for X-Plane 11";
    const char* v35 = "Beechcraft Bonanza V35B";
    const char* v35_hint = "Carenado Bonanza V35B v3.2 for X-Plane 10";
    return {
        {"F33V4At10999", factory<BonanzaF33V4>(), 10999, f33, "Carenado F33 XP11", f33_v4_hint, 66, 28, 24, 0.16641f,
         4.0f},
        {"F33V4At11000", factory<BonanzaF33V4>(), 11000, f33, "Carenado F33 XP11", f33_v4_hint, 66, 28, 24, 0.16641f,
         20.0f},
        {"F33V3At10999", factory<BonanzaF33V3>(), 10999, f33, "Carenado F33 XP10", f33_v3_hint, 61, 28, 24, 0.12400f,
         4.0f},
        {"F33V3At11000", factory<BonanzaF33V3>(), 11000, f33, "Carenado F33 XP10", f33_v3_hint, 61, 28, 24, 0.1405f,
         20.0f},
        {"F33V3At112600", factory<BonanzaF33V3>(), 112600, f33, "Carenado F33 XP10", f33_v3_hint, 61, 28, 24, 0.1405f,
         20.0f},
        {"V35BAt10999", factory<BonanzaV35BV3>(), 10999, v35, "Carenado V35 XP10", v35_hint, 61, 29, 25, 0.12400f,
         4.0f},
        {"V35BAt11261", factory<BonanzaV35BV3>(), 11261, v35, "Carenado V35 XP10", v35_hint, 61, 29, 25, 0.1405f,
         20.0f},
    };
}

INSTANTIATE_TEST_SUITE_P(Packages, BonanzaVariantTest, ::testing::ValuesIn(variant_cases()),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                             return std::string(info.param.name);
                         });

// The last part of the serial is a base plus the draw modulo 100. With base 13 for the F33A, draw
// 99 gives 112 and draw 100 wraps back to 13; with base 29 for the V35B, draw 199 gives 29 + 99 =
// 128.
TEST_F(BonanzaTest, SerialNumbersSpanTheirRanges)
{
    struct Case {
        Factory make;
        unsigned draw;
        const char* serial;
    };
    for (const Case& c :
         {Case{factory<BonanzaF33V3>(), 0, "33-590009-13"}, Case{factory<BonanzaF33V4>(), 99, "33-590009-112"},
          Case{factory<BonanzaF33V4>(), 100, "33-590009-13"}, Case{factory<BonanzaV35BV3>(), 0, "35-590118-29"},
          Case{factory<BonanzaV35BV3>(), 199, "35-590118-128"}}) {
        make(c.make);
        // The draw is copied into the lambda because the source stays installed after this pass
        // and even after the loop, until the next set_source().
        Random::set_source([draw = c.draw] { return draw; });
        aircraft->refresh_serial_number();
        EXPECT_STREQ(aircraft->get_serial_number(), c.serial) << c.draw;
    }
}

TEST_F(BonanzaTest, TheF33AForVersion11ShowsItsTwoSettingsOff)
{
    // Switched on before the definition exists, so the false read below shows that make() turned
    // it off and not merely that it was off by default.
    GeneralSettings::get_instance()->set_setting(SettingsId::disable_switch_sounds, true);
    make(factory<BonanzaF33V4>());
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    for (SettingsId id : {SettingsId::disable_switch_sounds, SettingsId::use_carenado_static_elements_panel}) {
        EXPECT_TRUE(settings.is_setting_visible(id)) << id;
        EXPECT_FALSE(settings.get_setting(id)) << id;
    }
}

// The members each package visits, in its order; the engine model's own parts are cut out.
std::vector<std::string> expected_visits(bool v4, bool v35b)
{
    // The list is compared element by element, so each conditional entry below has to stay at its
    // place in the visiting order. The F33A visits two altimeters in a row, the V35B one.
    std::vector<std::string> names = {"AircraftConfiguration", "LoadStation",       "LoadStation",
                                      "LoadStation",           "AirspeedIndicator", "AltimeterIndicator"};
    if (!v35b) {
        names.push_back("AltimeterIndicator");
    }
    for (const char* name : {"VerticalSpeedIndicator", "AttitudeIndicator", "RPMIndicator", "EGTIndicator",
                             "FuelQuantityIndicator", "FuelQuantityIndicator"}) {
        names.emplace_back(name);
    }
    // Added to the two above, this makes four fuel gauges in a row for the V35B.
    if (v35b) {
        names.insert(names.end(), 2, "FuelQuantityIndicator");
    }
    for (const char* name : {"FuelFlowIndicator", "PitotSystem", "Battery", "Avionics"}) {
        names.emplace_back(name);
    }
    // GPS, COM, NAV, one or two ADFs, transponder, marker, autopilot.
    names.insert(names.end(), v35b ? 7 : 8, "AvionicsComponent");
    for (const char* name :
         {"Flaps", "PitchTrim", "LandingGear", "Tire", "Tire", "Tire", "GearWarningHorn", "BrakingSystem"}) {
        names.emplace_back(name);
    }
    if (v35b) {
        names.insert(names.end(), 2, "ElectricFuelFeed");
    }
    for (const char* name : {"TieDown", "TieDown", "TieDown", "HypoxiaEffect", "StaticElementsManager",
                             "EnginePreHeater", "EngineDescription", "WinterizationKit", "VacuumPump"}) {
        names.emplace_back(name);
    }
    if (v4) {
        names.emplace_back("ElectricStallWarning");
    }
    return names;
}

// Records the visits of each package and compares them with the expected list, leaving out what
// the engine model contributes.
TEST_F(BonanzaTest, AcceptVisitsTheMembersInEachPackagesOrder)
{
    struct Case {
        Factory make;
        bool v4;
        bool v35b;
    };
    for (const Case& c : {Case{factory<BonanzaF33V4>(), true, false}, Case{factory<BonanzaF33V3>(), false, false},
                          Case{factory<BonanzaV35BV3>(), false, true}}) {
        make(c.make);
        ZYRTest::VisitOrder order;
        aircraft->accept(order);
        std::vector<std::string> names = order.names;
        const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
        ASSERT_NE(engine, names.end());
        // The search starts at the engine, so a kit visited before it would not match. Both
        // asserts have to pass before the erase, since an end iterator can't be used to form the
        // range.
        const auto kit = std::find(engine, names.end(), "WinterizationKit");
        ASSERT_NE(kit, names.end());
        // Removes what lies strictly between the engine and the kit and keeps both of them, so a
        // change to the engine model's parts doesn't break this test. If nothing lies between
        // them, the range is empty.
        names.erase(engine + 1, kit);
        EXPECT_EQ(names, expected_visits(c.v4, c.v35b)) << aircraft->friendly_id();
    }
}

// The preflight run is checked by its length only, the other two stop by stop. The floats are
// compared exactly, so moving a camera sideways in the definition means changing the number here
// too.
TEST_F(BonanzaTest, WalkAroundRunsFollowTheirModes)
{
    make(factory<BonanzaF33V4>());
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 21u);
    // Cockpit, right fuselage, empennage, left wing tip, nose, right wing tip, cockpit.
    EXPECT_EQ(run_xs(WALKAROUND_LIGHTS_CHECK),
              (std::vector<float>{-0.36f, 2.148f, -0.167f, -6.23f, 0.0f, 6.23f, -0.36f}));
    // The pitot first, then the tail tie-down, left tie-down, left tyre, cowling, right tyre, right tie-down.
    EXPECT_EQ(run_xs(WALKAROUND_POSTFLIGHT),
              (std::vector<float>{-1.911f, -0.763f, -4.444f, -0.907f, -0.1355f, 0.765f, 3.858f}));
}

struct TipTankCase {
    int slider;
    std::size_t preflight;
    std::size_t fuel_stations;
    // Mass that the fitted tip tanks add to the host's 950 kg: with 20.84 the real empty mass has
    // to read 970.84 kg.
    float extra_empty_kg;
    float envelope_max_lbs;
};

class BonanzaTipTankTest : public BonanzaTest, public ::testing::WithParamInterface<TipTankCase>
{};

// Checks that a single slider changes the walkaround, the fuel stations, the empty mass and the
// envelope together. No update() runs here, so the change has to show without a frame.
TEST_P(BonanzaTipTankTest, Slider10SwitchesTheTipTanks)
{
    const TipTankCase& c = GetParam();
    make(factory<BonanzaV35BV3>());
    set_tip_tanks(c.slider);
    // No rudder station; the tip-tank checks only while fitted.
    const std::vector<const WalkAroundStation*> preflight = run(WALKAROUND_PREFLIGHT);
    EXPECT_EQ(preflight.size(), c.preflight);
    const WeightAndBalance& loading = aircraft->get_weight_and_balance();
    ASSERT_EQ(loading.fuel_stations().size(), 4u);
    // The V35B lists four fuel stations in either case. Only the enabled flag tells whether the
    // tip tanks count, giving 2 or 4.
    std::size_t enabled = 0;
    for (const auto& station : loading.fuel_stations()) {
        enabled += station->is_enabled() ? 1 : 0;
    }
    EXPECT_EQ(enabled, c.fuel_stations);
    EXPECT_NEAR(loading.get_real_empty_kg(), 950.0f + c.extra_empty_kg, 1e-3f);
    ASSERT_EQ(loading.cg_envelopes().size(), 2u);
    // Doubles as a marker: it stays 0 until an enabled envelope is found, so a second one trips
    // the check inside the loop, and none at all fails the comparison after it.
    float max_lbs = 0.0f;
    for (const auto& envelope : loading.cg_envelopes()) {
        if (envelope->is_enabled()) {
            EXPECT_EQ(max_lbs, 0.0f) << "two envelopes active";
            max_lbs = Helpers::kg_to_lbs(envelope->get_max_weight_kg());
        }
    }
    EXPECT_NEAR(max_lbs, c.envelope_max_lbs, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Slider, BonanzaTipTankTest,
                         ::testing::Values(TipTankCase{0, 20, 2, 0.0f, 3400.0f},
                                           TipTankCase{1, 22, 4, 20.84f, 3600.0f}),
                         [](const ::testing::TestParamInfo<TipTankCase>& info) {
                             return "Slider" + std::to_string(info.param.slider);
                         });

TEST_F(BonanzaTest, LoadingTablesAndEmptyMassReadAtSetUp)
{
    struct Case {
        Factory make;
        std::vector<std::string> names;
        std::vector<float> arms_in;
        float main_tank_kg;
        float empty_arm_in;
    };
    for (const Case& c : {Case{factory<BonanzaF33V3>(), {"Left", "Right"}, {86.0f, 124.0f, 140.0f}, 108.862f, 81.91f},
                          Case{factory<BonanzaV35BV3>(),
                               {"Left Main", "Right Main", "Left Tip", "Right Tip"},
                               {85.0f, 121.0f, 150.0f},
                               100.69f,
                               78.5f}}) {
        // Needed in each pass, because the pass before leaves 1200 kg in the host and set-up reads
        // this value.
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 950.0);
        make(c.make);
        const WeightAndBalance& loading = aircraft->get_weight_and_balance();
        std::vector<std::string> names;
        for (const auto& tank : loading.fuel_stations()) {
            names.push_back(tank->name());
        }
        EXPECT_EQ(names, c.names);
        EXPECT_NEAR(loading.fuel_stations()[0]->get_max_quantity(FuelUnit::Kg), c.main_tank_kg, 1e-3f);
        ASSERT_EQ(loading.load_stations().size(), 3u);
        // The table gives arms in inches and the stations hold metres, so 86 in is compared as
        // 2.1844 m.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(loading.load_stations()[i]->arm_m(), Helpers::inches_to_m(c.arms_in[i]), 1e-4f) << i;
        }
        EXPECT_FLOAT_EQ(loading.load_stations()[0]->get_weight_kg(), 150.0f);
        // The envelope's lowest points keep the empty mass of the set-up.
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 1200.0);
        const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
        EXPECT_FLOAT_EQ(points.front().weight_kg, 950.0f);
        EXPECT_FLOAT_EQ(points.back().weight_kg, 950.0f);
    }
}

// Plays two sessions for each package: the first changes some state, runs 3 s and saves; the
// second is a new definition that loads this, runs one frame and saves again. Both saves have to
// agree key by key.
TEST_F(BonanzaTest, StateSavedLoadsIntoAFreshDefinitionAndSavesTheSame)
{
    for (const Factory& make_definition :
         {factory<BonanzaF33V3>(), factory<BonanzaF33V4>(), factory<BonanzaV35BV3>()}) {
        // As the system manager starts a session: the defaults are loaded, then frames run.
        make(make_definition);
        DataContainer defaults;
        aircraft->save_state(defaults);
        aircraft->load_state(defaults);
        aircraft->on_enable();
        // The heater, the stowage load and the serial number are moved away from their start
        // values, so that a value lost in saving or loading shows up as a difference.
        aircraft->get_preheater().show_and_enable();
        aircraft->get_weight_and_balance().load_stations()[2]->set_stowage_weight_kg(0, 20.0f);
        // A fixed draw of 42 gives a known serial ending, 55 for the F33A and 71 for the V35B. The
        // source is removed right after, so the frames don't draw from it.
        Random::set_source([] { return 42u; });
        aircraft->refresh_serial_number();
        Random::set_source({});
        for (int frame = 0; frame < 30; ++frame) {
            aircraft->update(0.1f);
        }
        DataContainer saved;
        aircraft->save_state(saved);
        aircraft->on_disable();

        // Destroys the first definition, so whatever the new one shows of that session comes from
        // the saved container or from values left in the host.
        Bonanza& fresh = make(make_definition);
        fresh.load_state(saved);
        // Switches take what was loaded in their first frame.
        fresh.on_enable();
        fresh.update(0.1f);
        DataContainer again;
        fresh.save_state(again);
        fresh.on_disable();
        // Without this check, a stowage load missing from both saves would go unnoticed, since the
        // comparison below only sees keys that were saved.
        EXPECT_TRUE(saved.has_key("weightandbalance.loadstations[2].stowage[0].loadkg"));
        const std::map<std::string, std::string> before = ZYRTest::state_items(saved);
        const std::map<std::string, std::string> after = ZYRTest::state_items(again);
        // Guards against two nearly empty saves that would agree trivially. Equal sizes, together
        // with each key of the first being found in the second, mean that both hold the same set
        // of keys.
        EXPECT_GT(before.size(), 100u);
        EXPECT_EQ(before.size(), after.size());
        for (const auto& [key, text] : before) {
            const auto found = after.find(key);
            ASSERT_NE(found, after.end()) << key;
            // The head temperature cools by the wall-clock time between the two sessions.
            if (key.find(".CHT") != std::string::npos) {
                EXPECT_NEAR(std::stod(found->second), std::stod(text), 1e-3) << key;
            } else {
                EXPECT_EQ(found->second, text) << fresh.friendly_id() << " " << key;
            }
        }
    }
}

// The V35B's tip pumps feed the main tanks; with a main tank full, the fuel still leaves the tip tank.
TEST_F(BonanzaTest, TipPumpsTransferIntoTheMainTanksAndOverflowOverboard)
{
    struct Case {
        double main_kg;
        double tip_kg;
        bool main_grows;
    };
    // The three rows are a transfer with room in the main tank, a main tank that counts as full at
    // 100 kg, and an empty tip tank. In the second row the main tank stays at 100 kg while the
    // left tip tank still drops from 20 to about 19.839 kg.
    for (const Case& c : {Case{60.0, 20.0, true}, Case{100.0, 20.0, false}, Case{60.0, 0.0, false}}) {
        sim.set_array(DataId::flightmodel_weight_m_fuel, {c.main_kg, c.main_kg, c.tip_kg, c.tip_kg});
        // The pumps are electric, so each pass starts with the battery switched on and charged
        // before the definition is built.
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {1});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {372});
        make(factory<BonanzaV35BV3>());
        set_tip_tanks(1);
        aircraft->on_enable();
        aircraft->get_left_tip_tank_pump()->set_switch(true);
        aircraft->get_right_tip_tank_pump()->set_switch(true);
        for (int frame = 0; frame < 100; ++frame) {
            aircraft->update(0.1f);
        }
        const double left_tip = sim.value(DataId::flightmodel_weight_m_fuel, 2);
        const double right_tip = sim.value(DataId::flightmodel_weight_m_fuel, 3);
        const double left_main = sim.value(DataId::flightmodel_weight_m_fuel, 0);
        if (c.tip_kg > 0.0) {
            // 10 s at 0.0161 and 0.0162 kg/s.
            EXPECT_NEAR(left_tip, c.tip_kg - 0.161, 0.01) << c.main_kg;
            EXPECT_NEAR(right_tip, c.tip_kg - 0.162, 0.01) << c.main_kg;
        } else {
            // An empty tank has to stay at exactly zero, never below, and the pump must report
            // that it isn't feeding although its switch is on.
            EXPECT_EQ(left_tip, 0.0);
            EXPECT_FALSE(aircraft->get_left_tip_tank_pump()->is_feeding());
        }
        EXPECT_NEAR(left_main, c.main_kg + (c.main_grows ? 0.161 : 0.0), 0.01) << c.main_kg;
        aircraft->on_disable();
    }
}

// An engine that holds none of the parts the definition looks up.
struct NoParts : ISystemVisitable {
    // Visits nothing, so a visitor sent in to look for a part comes back without one.
    void accept(ISystemVisitor&) override {}
};

class PartlessF33A : public BonanzaF33V4
{
public:
    using BonanzaF33V4::BonanzaF33V4;

protected:
    // Takes effect only once the object is fully constructed; a call from the base class
    // constructor would still reach the base version. The lookups therefore have to happen in
    // init() or later for this class to change them.
    ISystemVisitable& engine_parts() const override { return mParts; }

private:
    // Mutable because engine_parts() is const but hands out a non-const reference.
    mutable NoParts mParts;
};

// Each missing part should cost one log line at set-up and the stations built on it, and nothing
// more: the frame, the state round trip and the visit that follow must cope without it and add no
// further lines.
TEST_F(BonanzaTest, MissingEnginePartsAreLoggedOnceAndNothingIsBuiltOverThem)
{
    Bonanza& definition = make([](ISimAdapter& adapter) { return std::make_unique<PartlessF33A>(adapter); });
    // Log lines can wait in a queue, so they are flushed before the capture is counted, here and
    // again before the last check.
    Log::flush_pending();
    // These are type names as GCC and Clang mangle them: N3ZYR15CowlFlapsSystemE is
    // ZYR::CowlFlapsSystem, each name preceded by its length. Renaming one of the classes changes
    // the text expected here.
    for (const char* part : {"N3ZYR15CowlFlapsSystemE", "N3ZYR9OilSystemE", "N3ZYR13NacellesCoverE"}) {
        EXPECT_EQ(logger.count(std::string("SystemExtractor: Cannot find ") + part + "\n"), 1) << logger.lines();
    }
    EXPECT_EQ(definition.get_cowl_flaps_drag(), nullptr);
    // Neither the oil nor the cowling station.
    EXPECT_EQ(definition.get_stations().size(), 26u);
    // One fewer than the seven stops of the complete F33A, as the cowling drops out of this run.
    EXPECT_EQ(run(WALKAROUND_POSTFLIGHT).size(), 6u);
    definition.on_enable();
    definition.update(0.1f);
    DataContainer state;
    definition.save_state(state);
    definition.load_state(state);
    ZYRTest::VisitOrder order;
    definition.accept(order);
    definition.on_disable();
    Log::flush_pending();
    EXPECT_EQ(logger.count("SystemExtractor"), 3);
}

// Cold and dark on the stand-in's engine rotation: autostart frees the statics, hides the
// pre-heater and runs the engine.
TEST_F(BonanzaTest, AutostartFromColdAndDark)
{
    // Both packages share one fake host, so the second pass would start with the first one's
    // engine still turning. That is why the battery, the engine speed and the other values are set
    // again before each make().
    for (const Factory& make_definition : {factory<BonanzaF33V4>(), factory<BonanzaV35BV3>()}) {
        sim.set_value(DataId::fuel_selector_left, 1);
        sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        sim.set_value(DataId::weather_rho, 1.225);
        sim.set_value(DataId::physics_rho_sea_level, 1.225);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {372});
        sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0});
        sim.set_value(DataId::operation_override_override_engines, 1);
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        Bonanza& definition = make(make_definition);
        definition.on_enable();
        definition.get_static_elements().set_all_statics(true);
        definition.get_preheater().show_and_enable();
        // Plays the host's part around update(), in about 30 steps per second. The battery state
        // follows its switch before the update reads it; the mixture lever is copied to the engine
        // after the update may have moved it, and before the engine is turned; time moves on last.
        // Another order would make a stage work with the previous frame's value.
        auto frames = [this, &definition](float seconds) {
            const float dt = 1.0f / 30.0f;
            for (float t = 0; t < seconds; t += dt) {
                sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                              sim.get_int(DataId::cockpit_electrical_battery_on));
                definition.update(dt);
                sim.set_value(DataId::flightmodel_engine_engn_mixt, 0,
                              sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0));
                ZYRTest::rotate_engines(sim, dt);
                sim.advance_time(dt);
            }
        };
        frames(1.0f);
        definition.autostart();
        // Checked before another frame runs, so autostart() itself has to hide the statics. The
        // pre-heater is given 2 s.
        EXPECT_FALSE(definition.get_static_elements().statics_visible());
        frames(2.0f);
        EXPECT_FALSE(definition.get_preheater().is_visible());
        // Brings the time since autostart to 120 s, within which the engine has to be running by
        // itself.
        frames(118.0f);
        // Looks the cylinders up among the engine model's parts and yields null if there are none,
        // hence the assert before the speed is read.
        Cylinders* cylinders = SystemExtractor<Cylinders>(definition.get_engine_model()).extract();
        ASSERT_NE(cylinders, nullptr);
        EXPECT_TRUE(definition.get_engine_model().is_running()) << definition.friendly_id();
        EXPECT_GT(cylinders->get_rpm(), 500.0f);
        definition.on_disable();
    }
}

} // namespace
} // namespace ZYR
