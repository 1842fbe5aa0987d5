/*
 * Checks the twin's aircraft definitions against a fake simulator: identity, gauges, loading,
 * visit order, saved state, random rigging, drag, walk-around runs and autostart. The fixture
 * fills the fake host with values, a test adjusts them and builds a definition, and the results
 * are read back from the definition or from the host's data. Parameterised tests run one body for
 * several packages or host versions. The settings singleton and the random source are shared by
 * the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "VisitOrder.h"
#include "aircraft/carenado/BaronB58v3.h"
#include "aircraft/carenado/BaronB58v4.h"
#include "aircraft/laminar/BaronB58.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "engine_models/IO550C.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

using XPlane::Carenado::BaronB58Base;
using XPlane::Carenado::BaronB58v3;
using XPlane::Carenado::BaronB58v4;
using Variant = BaronB58Base::Variant;

// Returns a definition on which init() has not been called; the caller must do that. The Laminar
// case leaves the switch for the final return, which also gives the function a result for a value
// that matches no case.
std::unique_ptr<BaronB58Base> make_definition(Variant variant, ISimAdapter& sim)
{
    switch (variant) {
        case Variant::CarenadoV3:
            return std::make_unique<BaronB58v3>(sim);
        case Variant::CarenadoV4:
            return std::make_unique<BaronB58v4>(sim);
        case Variant::Laminar:
            break;
    }
    return std::make_unique<XPlane::Laminar::BaronB58>(sim);
}

// A parked twin: two tanks, the package's files and a camera.
class BaronB58Test : public ::testing::Test
{
protected:
    // Drops the settings singleton first, so that no setting from an earlier test is seen. No
    // aircraft is built here: a test can still change host values, such as the version, before it
    // calls make().
    BaronB58Test()
    {
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_sim_version(11200);
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 1500.0);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        // One entry for each of the two tanks declared above: a tank on either side of the centre
        // line, with 150 in each.
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {150, 150});
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    ~BaronB58Test() override
    {
        // The definition goes first, while the settings and the fakes it was built on still exist.
        // The log is flushed while the logger member is still alive, as members are destroyed
        // after this body.
        baron.reset();
        Random::set_source({});
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    BaronB58Base& make(Variant variant)
    {
        // The new definition is built before the assignment destroys the old one. References and
        // station pointers taken from an earlier definition must not be used after this.
        baron = make_definition(variant, sim);
        baron->init();
        return *baron;
    }
    // Starts and ends a walk-around in the given mode and returns the stations it would visit, in
    // order. It needs a definition from make() first.
    std::vector<WalkAroundStation*> run(WalkAroundMode mode)
    {
        WalkAround& walkaround = baron->get_walkaround();
        walkaround.set_current_mode(mode);
        // An EXPECT rather than an ASSERT, because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(walkaround.start_walkaround());
        // Copied before the walk-around ends, so the result does not depend on what ending it does
        // to the run list.
        std::vector<WalkAroundStation*> list = walkaround.get_run_list();
        walkaround.end_walkaround();
        return list;
    }
    std::vector<std::string> visited()
    {
        // The visitor writes down a name for each visit, so the list shows both the order and the
        // number of the members.
        ZYRTest::VisitOrder order;
        baron->accept(order);
        return order.names;
    }
    // Equal texts, or numbers a hair apart (the engines cool between the save and the load).
    static bool same(const std::string& first, const std::string& second)
    {
        // Both texts start with the '=' that items() leaves on the value, so the number begins one
        // character in.
        char* end = nullptr;
        const double a = std::strtod(first.c_str() + 1, &end);
        // True when at least one character was read as a number and nothing follows it. "=12.5"
        // passes, while "=TH-1472" does not and has to match as text.
        const bool number = end != first.c_str() + 1 && *end == '\0';
        return first == second || (number && std::fabs(std::strtod(second.c_str() + 1, nullptr) - a) < 1e-4);
    }
    // The keys whose values differ between two saves, or that only one has; the wall-clock
    // times of the saves aside.
    static std::vector<std::string> changed(const DataContainer& first, const DataContainer& second)
    {
        // Turns a saved state into a map from key to value. The map makes the comparison
        // independent of line order, which the save test checks separately.
        auto items = [](const DataContainer& state) {
            std::map<std::string, std::string> found;
            std::istringstream lines(state.to_string());
            for (std::string line; std::getline(lines, line);) {
                const std::string key = line.substr(0, line.find('='));
                // The length test must come first: for a key shorter than five characters the
                // subtraction would wrap round and compare() would throw.
                if (key.size() < 5 || key.compare(key.size() - 5, 5, ".time") != 0) {
                    // The value keeps its leading '=', so a line "a.b=3" is stored as "a.b" with
                    // "=3", and key and value join into a readable report.
                    found[key] = line.substr(key.size());
                }
            }
            return found;
        };
        const auto a = items(first);
        const auto b = items(second);
        std::vector<std::string> keys;
        for (const auto& [key, value] : a) {
            const auto other = b.find(key);
            // A key missing from the second save is caught before its value is read, since the end
            // iterator must not be dereferenced.
            if (other == b.end() || !same(other->second, value)) {
                keys.push_back(key + value + " / " + (other == b.end() ? "none" : other->second));
            }
        }
        // The first loop cannot see keys that exist just in the second save, so this one looks for
        // them.
        for (const auto& [key, value] : b) {
            if (a.count(key) == 0) {
                keys.push_back(key + " only after the load");
            }
        }
        return keys;
    }
    static long count(const std::vector<std::string>& names, const char* name)
    {
        return std::count(names.begin(), names.end(), name);
    }

    // The logger and the fakes are declared before the definition, which is therefore built after
    // them and destroyed before them. The definition works on the simulator and the adapters given
    // to it, so this order matters.
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::unique_ptr<BaronB58Base> baron;
};

// What is expected of one package. The first field names the test, the others are compared with
// the definition.
struct VariantCase {
    const char* name;
    Variant variant;
    const char* friendly_id;
    const char* hint;
    unsigned build;
    // The greatest quantity of each tank, in kilograms.
    float tank_kg;
    // How many gauges of each kind the visitor must meet. The oil figure adds pressure and
    // temperature gauges: 4 stands for two of each.
    long altimeters, attitude_indicators, oil_gauges, rpm_gauges, vacuum_gauges;
    // Whether the switch-sound setting and the static-elements setting are offered to the user.
    bool panel_settings;
    float towing_camera_y;
};

class BaronB58VariantTest : public BaronB58Test, public ::testing::WithParamInterface<VariantCase>
{};

// Builds one package and compares its identity, its gauges, its default loading and its
// walk-around with the expected figures in the case.
TEST_P(BaronB58VariantTest, IdentityMembersLoadingAndWalkAround)
{
    const VariantCase& c = GetParam();
    BaronB58Base& definition = make(c.variant);
    EXPECT_STREQ(definition.name(), "Beechcraft Baron B58");
    EXPECT_STREQ(definition.friendly_id(), c.friendly_id);
    EXPECT_STREQ(definition.installation_hint_id(), c.hint);
    EXPECT_EQ(definition.get_build_number(), c.build);
    EXPECT_FLOAT_EQ(definition.get_flight_hour_max_reward(), 500.0f);
    EXPECT_FLOAT_EQ(definition.get_landing_max_reward(), 100.0f);
    GeneralSettings& settings = *GeneralSettings::get_instance();
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::engine_differencies));
    EXPECT_TRUE(settings.get_setting(SettingsId::engine_differencies));
    EXPECT_EQ(settings.is_setting_visible(SettingsId::disable_switch_sounds), c.panel_settings);
    EXPECT_EQ(settings.is_setting_visible(SettingsId::use_carenado_static_elements_panel), c.panel_settings);

    // The gauges each package has.
    const std::vector<std::string> names = visited();
    EXPECT_EQ(count(names, "AltimeterIndicator"), c.altimeters);
    EXPECT_EQ(count(names, "AttitudeIndicator"), c.attitude_indicators);
    // The two kinds are summed because the case holds a single figure for both.
    EXPECT_EQ(count(names, "OilPressureIndicator") + count(names, "OilTemperatureIndicator"), c.oil_gauges);
    EXPECT_EQ(count(names, "RPMIndicator"), c.rpm_gauges);
    EXPECT_EQ(count(names, "MaxValueIndicator"), c.vacuum_gauges);
    EXPECT_EQ(count(names, "PropSyncShake"), 1);
    EXPECT_EQ(count(names, "StaticElementsManager"), 1);

    // Two front places of 75 kg and full tanks of the package's size.
    const WeightAndBalance& loading = definition.get_weight_and_balance();
    std::vector<std::string> stations;
    for (const auto& station : loading.load_stations()) {
        stations.push_back(station->name());
    }
    EXPECT_EQ(
        stations,
        (std::vector<std::string>{"Front Seats", "Middle Seats", "Rear Seats", "Nose Baggages", "Rear Baggages"}));
    EXPECT_FLOAT_EQ(loading.load_stations()[0]->get_weight_kg(), 150.0f);
    EXPECT_FLOAT_EQ(loading.load_stations()[1]->get_weight_kg(), 0.0f);
    // Fatal on purpose, as are the size checks below: the lines that follow depend on the number
    // of elements.
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    for (const auto& tank : loading.fuel_stations()) {
        EXPECT_FLOAT_EQ(tank->get_max_quantity(FuelUnit::Kg), c.tank_kg);
    }
    // Five points outline the envelope. The first and the last both stand at 1500 kg, the empty
    // weight that the fixture gives the host.
    const std::vector<CGRef>& envelope = loading.cg_envelopes().at(0)->cgrefs();
    ASSERT_EQ(envelope.size(), 5u);
    EXPECT_FLOAT_EQ(envelope[0].weight_kg, 1500.0f);
    EXPECT_NEAR(envelope[2].arm_inches, 78.3f, 1e-3f);
    EXPECT_NEAR(envelope[3].weight_lbs, 5500.0f, 0.01f);
    EXPECT_FLOAT_EQ(envelope[4].weight_kg, 1500.0f);

    // 23, 8 and 8 stations; the three cockpit stations have no hot spot; towing's camera comes last.
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 23u);
    EXPECT_EQ(run(WALKAROUND_POSTFLIGHT).size(), 8u);
    EXPECT_EQ(run(WALKAROUND_LIGHTS_CHECK).size(), 8u);
    // These are the 31 different stations less the three in the cockpit.
    EXPECT_EQ(definition.get_walkaround().get_hotspot_positions_list().size(), 28u);
    const std::list<Position3D*> spots = definition.get_hotspot_positions_list();
    // The definition's own list is one longer than the walk-around's, 29 against 28, because the
    // towing camera is added at its end.
    ASSERT_EQ(spots.size(), 29u);
    EXPECT_FLOAT_EQ(spots.back()->y(), c.towing_camera_y);
    // The part look-ups must all succeed for a complete aircraft, so the log must not mention
    // them.
    EXPECT_FALSE(logger.contains("SystemExtractor"));
}

// The values follow the field order of VariantCase, so a field added in the middle of the struct
// shifts every row. The lambda makes the package's name part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Packages, BaronB58VariantTest,
    ::testing::Values(VariantCase{"CarenadoV3", Variant::CarenadoV3, "Carenado B58 XP10",
                                  "Carenado Baron B58 v3.2 for X-Plane 10", 65, 264.0f, 1, 2, 0, 0, 1, false, 0.2f},
                      VariantCase{"CarenadoV4", Variant::CarenadoV4, "Carenado B58 XP11",
                                  "Carenado Baron B58 v1.01 or newer for X-Plane 11", 9, 228.0f, 1, 2, 4, 2, 1, true,
                                  0.2f},
                      VariantCase{"Laminar", Variant::Laminar, "Laminar B58 XP11", "Laminar Research default B58 Baron",
                                  69, 264.0f, 2, 1, 0, 0, 0, false, -0.02f}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

// Setting the value between init() and on_enable() copies the order of a session. Enabling the
// aircraft must not put the default back over what the user stored.
TEST_F(BaronB58Test, AStoredUserValueWinsOverTheConstructorsDefault)
{
    make(Variant::CarenadoV4);
    GeneralSettings& settings = *GeneralSettings::get_instance();
    EXPECT_FALSE(settings.get_setting(SettingsId::disable_switch_sounds));
    // The settings file is read after init.
    settings.set_setting(SettingsId::disable_switch_sounds, true);
    baron->on_enable();
    EXPECT_TRUE(settings.get_setting(SettingsId::disable_switch_sounds));
}

// Pins the whole visit order of one package, so adding, removing or moving a member fails here
// until the list is changed too.
TEST_F(BaronB58Test, AcceptVisitsTheMembersInOrder)
{
    make(Variant::CarenadoV4);
    std::vector<std::string> names = visited();
    // Each engine model's own parts follow its description.
    for (auto engine = std::find(names.begin(), names.end(), "EngineDescription"); engine != names.end();
         engine = std::find(engine + 1, names.end(), "EngineDescription")) {
        // The engine's own parts run up to the next engine's description or, after the second
        // engine, up to the winterization kit.
        const auto end = std::find_if(engine + 1, names.end(), [](const std::string& name) {
            return name == "EngineDescription" || name == "WinterizationKit";
        });
        // Erasing invalidates the iterators, so the position is rebuilt from the result: it points
        // just past the removed names, and one step back is the description again. The loop then
        // searches on from there.
        engine = names.erase(engine + 1, end) - 1;
    }
    // One entry for each of the five load stations checked in the variant test.
    const std::vector<std::string> five(5, "LoadStation");
    std::vector<std::string> expected = {"AircraftConfiguration"};
    expected.insert(expected.end(), five.begin(), five.end());
    const std::vector<std::string> components(6, "AvionicsComponent");
    const std::vector<std::string> gauges = {"AirspeedIndicator",
                                             "AltimeterIndicator",
                                             "VerticalSpeedIndicator",
                                             "AttitudeIndicator",
                                             "AttitudeIndicator",
                                             "FuelQuantityIndicator",
                                             "FuelQuantityIndicator",
                                             "FuelFlowIndicator",
                                             "FuelFlowIndicator",
                                             "MaxValueIndicator",
                                             "EGTIndicator",
                                             "EGTIndicator",
                                             "OilPressureIndicator",
                                             "OilPressureIndicator",
                                             "OilTemperatureIndicator",
                                             "OilTemperatureIndicator",
                                             "CHTIndicator",
                                             "CHTIndicator",
                                             "RPMIndicator",
                                             "RPMIndicator",
                                             "PitotSystem",
                                             "Battery",
                                             "Avionics"};
    expected.insert(expected.end(), gauges.begin(), gauges.end());
    expected.insert(expected.end(), components.begin(), components.end());
    // Everything after the avionics components, with each engine reduced to its description by the
    // loop above.
    const std::vector<std::string> rest = {"Flaps",
                                           "PitchTrim",
                                           "LandingGear",
                                           "Tire",
                                           "Tire",
                                           "Tire",
                                           "BrakingSystem",
                                           "TieDown",
                                           "TieDown",
                                           "TieDown",
                                           "HypoxiaEffect",
                                           "StaticElementsManager",
                                           "EnginePreHeater",
                                           "EngineDescription",
                                           "EngineDescription",
                                           "WinterizationKit",
                                           "PropSyncShake",
                                           "VacuumPump",
                                           "VacuumPump"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(names, expected);
}

// Saves one definition, loads the text into a second one and saves again. The two saves must agree
// for each package, apart from times and tiny numeric drift.
TEST_F(BaronB58Test, SavesInItsOrderAndLoadsWhatItSaved)
{
    for (Variant variant : {Variant::CarenadoV3, Variant::CarenadoV4, Variant::Laminar}) {
        make(variant);
        // Both built before the save: a definition's construction writes host values.
        auto again = make_definition(variant, sim);
        again->init();
        // A load switches the GPS units' receivers on: the first save follows one, as in a session.
        baron->load_state(DataContainer());
        // A new serial number after the second definition is built, so that an equal number later
        // has to come from the load.
        baron->refresh_serial_number();
        // Switches off one tie-down by hand, which the second definition must take over from the
        // saved state.
        baron->get_tie_down(1).set_enabled(false);
        DataContainer saved;
        baron->save_state(saved);
        const std::string text = saved.to_string();
        // Gauges first, then the systems, the fuel selectors last.
        const std::size_t gauges = text.find("indicator");
        // find() gives the first occurrence, so the comparisons below look at where each group of
        // keys begins in the text.
        const std::size_t pitot = text.find("systems.pitot");
        const std::size_t engine = text.find("system.engine[1]");
        EXPECT_NE(gauges, std::string::npos);
        EXPECT_LT(gauges, pitot);
        EXPECT_LT(pitot, engine);
        EXPECT_NE(text.find("systems.electrical.gyro"), std::string::npos);
        EXPECT_NE(text.find(".random.expected"), std::string::npos);

        // The second definition has been through init() but has not been enabled, so its state
        // comes from construction and this load.
        again->load_state(saved);
        EXPECT_STREQ(again->get_serial_number(), baron->get_serial_number());
        EXPECT_FALSE(again->get_tie_down(1).is_running());
        DataContainer resaved;
        again->save_state(resaved);
        // An empty list means no difference. On a failure the output holds the differing keys with
        // both values, and the number of the variant.
        EXPECT_EQ(changed(saved, resaved), std::vector<std::string>{}) << static_cast<int>(variant);
    }
}

// The number is 1472 plus the draw modulo 1000: 999 gives 2471, 1000 wraps back to 1472 and 1234
// gives 1472 + 234 = 1706.
TEST_F(BaronB58Test, SerialNumbersSpanTheSeries)
{
    make(Variant::CarenadoV4);
    for (const auto& [draw, serial] : std::vector<std::pair<unsigned, const char*>>{{0, "TH-1472"},
                                                                                    {999, "TH-2471"},
                                                                                    {1000, "TH-1472"},
                                                                                    {1234, "TH-1706"}}) {
        // The init-capture copies the draw, because C++17 does not allow a structured binding to
        // be captured directly.
        Random::set_source([draw = draw] { return draw; });
        baron->refresh_serial_number();
        EXPECT_STREQ(baron->get_serial_number(), serial) << draw;
    }
}

// The governors' offsets from a pair of draws, in rpm, and the left throttle's difference.
struct Rigging {
    float left_rpm;
    float right_rpm;
    float left_throttle;
    float right_throttle;
    float left_mixture;
};

// Builds an aircraft from a known series of draws and reads the resulting engine differences out
// of its saved state.
class BaronB58RiggingTest : public BaronB58Test
{
protected:
    Rigging rig(std::vector<unsigned> draws)
    {
        std::size_t next = 0;
        // Hands out the draws in order and starts again after the last, so {1, 3} gives 1, 3, 1,
        // 3. The lambda counts in its own copy of next, hence mutable. The list must not be empty,
        // since its size is the divisor.
        Random::set_source([draws, next]() mutable { return draws[next++ % draws.size()]; });
        make(Variant::CarenadoV4);
        // The differences were drawn while the aircraft was built, so the source is taken away
        // again before the state is saved.
        Random::set_source({});
        DataContainer state;
        baron->save_state(state);
        // The saved governor offsets are in radians per second; 60 / (2 * pi) turns them into
        // revolutions per minute, about 9.55 for each radian per second.
        const float to_rpm = 60.0f / (2.0f * 3.14159265f);
        return {state.get_float("system.engine[0].prop.rpmdiff") * to_rpm,
                state.get_float("system.engine[1].prop.rpmdiff") * to_rpm,
                state.get_float("system.engine[0].throttlediff"), state.get_float("system.engine[1].throttlediff"),
                state.get_float("system.engine[0].mixture.diff")};
    }
};

// The right governor gets d and the left one lies e away from it, on the other side of zero. Draws
// of 39 and 24 give d = 19 and e = 49, so the left offset is -30.
TEST_F(BaronB58RiggingTest, GovernorOffsetsDifferBy25To49RpmAndNeverShareASign)
{
    // (first draw, second draw): d = first % 40 - 20, e = second % 25 + 25.
    for (const auto& [first, second] : std::vector<std::pair<unsigned, unsigned>>{{0, 0},
                                                                                  {20, 0},
                                                                                  {20, 24},
                                                                                  {39, 24},
                                                                                  {21, 10},
                                                                                  {19, 3},
                                                                                  {40, 25},
                                                                                  {7, 13}}) {
        // The first two draws set the governors; the 1 and the 3 serve the draws that follow.
        const Rigging r = rig({first, second, 1, 3});
        // The cast to int must come before the subtraction, as unsigned arithmetic would wrap
        // below zero: a draw of 7 has to give -13.
        const float d = static_cast<float>(static_cast<int>(first % 40) - 20);
        const float e = static_cast<float>(second % 25 + 25);
        EXPECT_NEAR(r.right_rpm, d, 0.01f) << first << " " << second;
        EXPECT_NEAR(std::fabs(r.left_rpm - r.right_rpm), e, 0.01f) << first << " " << second;
        // Fixed limits, checked apart from the formula for e, with 0.01 left for rounding in the
        // conversion to rpm.
        EXPECT_GE(std::fabs(r.left_rpm - r.right_rpm), 24.99f);
        EXPECT_LE(std::fabs(r.left_rpm - r.right_rpm), 49.01f);
        // A zero offset has no sign to oppose, so the left one must then be positive: draws of 20
        // and 0 give 0 and 25.
        if (d == 0.0f) {
            EXPECT_GT(r.left_rpm, 0.0f);
        } else {
            // Opposite signs make the product negative: -20 and 5 give -100.
            EXPECT_LT(r.left_rpm * r.right_rpm, 0.0f) << first << " " << second;
        }
    }
}

// The left throttle difference comes from a seeded draw, so two aircraft built from different
// shared draws must still have the same one.
TEST_F(BaronB58RiggingTest, TheLeftThrottleDifferenceIsTheSameWhateverTheSharedSource)
{
    const Rigging odd = rig({1});
    const Rigging even = rig({2});
    // The seed is the same number as the empty weight in the fixture. The remainder is 0 or 1, so
    // the difference is either 0 or 0.01.
    const float seeded = static_cast<float>(Random::draw_seeded(1500) % 2) / 100.0f;
    EXPECT_FLOAT_EQ(odd.left_throttle, seeded);
    EXPECT_FLOAT_EQ(even.left_throttle, seeded);
    // The right throttle and the mixtures follow the shared source.
    EXPECT_FLOAT_EQ(odd.right_throttle, 0.01f);
    EXPECT_FLOAT_EQ(even.right_throttle, 0.0f);
    EXPECT_FLOAT_EQ(odd.left_mixture, -0.015f);
    EXPECT_FLOAT_EQ(even.left_mixture, -0.005f);
}

// One package at one host version, with the drag and the flap moment it must give there.
struct DragCase {
    const char* name;
    Variant variant;
    int version;
    float drag_at_164kt_10000ft;
    float flap_moment; // 7 when left as the host had it
};

class BaronB58DragTest : public BaronB58Test, public ::testing::WithParamInterface<DragCase>
{};

// The version has to be set before the aircraft is built, because the flap moment is already
// checked straight after make() and depends on the package.
TEST_P(BaronB58DragTest, DragCurvesAndFlapMomentByHostVersion)
{
    const DragCase& c = GetParam();
    sim.set_sim_version(c.version);
    // A marker value: a package that leaves the flap moment alone still shows 7 afterwards.
    sim.set_value(DataId::aircraft_controls_acf_flap_cm, 7.0);
    make(c.variant);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cm), c.flap_moment);
    baron->on_enable();
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 164.0);
    // The host's elevation is in metres, so 10000 ft becomes 3048 m.
    sim.set_value(DataId::flightmodel_position_elevation, 10000.0 * 0.3048);
    // Another marker, set after on_enable(). No case expects -1, so the value checked below must
    // have been written by update().
    sim.set_value(DataId::aircraft_bodies_acf_fuse_cd, -1.0);
    baron->update(0.1f);
    EXPECT_NEAR(sim.get_float(DataId::aircraft_bodies_acf_fuse_cd), c.drag_at_164kt_10000ft, 1e-4f);
}

// The versions stand on both sides of each switch, such as 10999 and 11000, or 112599 and 112600.
// The polynomial case works out to -0.360947 + 0.422948, about 0.0620.
INSTANTIATE_TEST_SUITE_P(Versions, BaronB58DragTest,
                         ::testing::Values(DragCase{"V4", Variant::CarenadoV4, 11200, 0.215f, -1.0f},
                                           DragCase{"V3Polynomials", Variant::CarenadoV3, 10999,
                                                    -0.360947f + 0.00257895f * 164.0f, -0.9f},
                                           DragCase{"V3Curves", Variant::CarenadoV3, 11000, 0.143f, -0.9f},
                                           DragCase{"LaminarNone", Variant::Laminar, 10999, 0.0f, 7.0f},
                                           DragCase{"LaminarEarly", Variant::Laminar, 11000, 0.0714f, 7.0f},
                                           DragCase{"LaminarLate", Variant::Laminar, 112599, 0.0714f, 7.0f},
                                           DragCase{"LaminarNew", Variant::Laminar, 112600, 0.097f, 7.0f}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// The two versions lie on either side of the change: 11299 keeps the station at 0.951706, while
// 11300 lowers it by 1.05 to -0.098294.
TEST_F(BaronB58Test, LaminarStationsDropByTheOffsetAbove11299)
{
    for (const auto& [version, height] :
         std::vector<std::pair<int, float>>{{11299, 0.951706f}, {11300, static_cast<float>(0.951706 - 1.05)}}) {
        // Set anew for each round, before make() builds a fresh aircraft that reads it.
        sim.set_sim_version(version);
        make(Variant::Laminar);
        const std::vector<WalkAroundStation*> preflight = run(WALKAROUND_PREFLIGHT);
        EXPECT_FLOAT_EQ(preflight.front()->get_camera_position().y(), height) << version;
        // The towing camera stays.
        EXPECT_FLOAT_EQ(baron->get_hotspot_positions_list().back()->y(), -0.02f);
    }
}

// Identifies the stations by the x of their cameras, as each run is a list of pointers without
// names. Negative x is the left side.
TEST_F(BaronB58Test, PostflightRunStartsAtThePitotThenTheTieDownsChocksAndCovers)
{
    make(Variant::CarenadoV4);
    std::vector<float> xs;
    for (const WalkAroundStation* station : run(WALKAROUND_POSTFLIGHT)) {
        xs.push_back(station->get_camera_position().x());
        EXPECT_EQ(station->get_window_size().width(), 400u);
        EXPECT_EQ(station->get_window_size().height(), 650u);
    }
    // After the first two stations x climbs from -3.568 to 3.568, so the run crosses the aircraft
    // from left to right without turning back.
    EXPECT_EQ(xs, (std::vector<float>{-1.05f, 0.8592f, -3.568f, -2.89f, -1.67f, 1.67f, 2.89f, 3.568f}));
    // The lights check: cockpit, fin, left tip, left landing light, taxi, right landing, right tip, cockpit.
    xs.clear();
    for (const WalkAroundStation* station : run(WALKAROUND_LIGHTS_CHECK)) {
        xs.push_back(station->get_camera_position().x());
    }
    // The first and the last position are equal, because this run begins and ends in the cockpit.
    EXPECT_EQ(xs, (std::vector<float>{-0.308f, 3.0f, -6.089f, -2.48f, -1.05f, 2.48f, 6.089f, -0.308f}));
}

// An IO-550-C whose parts no look-up can find.
class PartlessEngine : public TCM::IO550C
{
public:
    using TCM::IO550C::IO550C;
    // Part look-ups work by sending a visitor through accept(). As nothing is passed on to it,
    // each look-up in this engine comes back empty.
    void accept(ISystemVisitor&) override {}
};

// The complete aircraft, except that both its engines hide their parts.
class PartlessBaron : public BaronB58v4
{
public:
    using BaronB58v4::BaronB58v4;

protected:
    // Has to be called after the base class is constructed: a virtual call from a base constructor
    // would not reach this override.
    std::unique_ptr<TCM::IO550C> create_engine(const FuelSelector& selector, float x, float y, float z) override
    {
        return std::make_unique<PartlessEngine>(get_sim_adapter(), selector, get_battery(), x, y, z);
    }
};

TEST_F(BaronB58Test, AnEngineWithoutItsPartsIsLoggedAndNothingStandsOverTheMissingParts)
{
    // Built by hand, since make() knows just the real packages, so init() has to be called here
    // too.
    baron = std::make_unique<PartlessBaron>(sim);
    baron->init();
    // Pending lines have to be written out before they can be counted.
    Log::flush_pending();
    // Each look-up logs once: the definition's own, and the oil and cylinder-head gauges' of their parts.
    for (const auto& [part, lines] : std::vector<std::pair<const char*, int>>{{"PropGovernor", 2},
                                                                              {"CowlFlapsSystem", 2},
                                                                              {"PowerManager", 2},
                                                                              {"NacellesCover", 2},
                                                                              {"OilSystem", 6},
                                                                              {"Cylinders", 2}}) {
        // Matches the end of the type's mangled name in the log, its length followed by the name,
        // as in "12PropGovernorE". The length keeps a longer name that ends the same way from
        // being counted. OilSystem comes to six: two look-ups by the definition and four by the
        // oil gauges.
        EXPECT_EQ(logger.count(std::to_string(std::strlen(part)) + part + "E\n"), lines) << part;
    }
    // Each of these objects needs an engine part, so without the parts they are not built and the
    // getters return null.
    EXPECT_EQ(baron->get_prop_sync_shake(), nullptr);
    EXPECT_EQ(baron->get_cowl_flaps_drag(false), nullptr);
    EXPECT_EQ(baron->get_cowl_flaps_drag(true), nullptr);
    EXPECT_EQ(baron->get_roll_moment_parameter(), nullptr);
    // 31 stations less the two oil and two cover stations.
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 19u);
    // Preflight loses four stations, from 23 to 19, but postflight just two, from 8 to 6, because
    // the oil stations are not part of it.
    EXPECT_EQ(run(WALKAROUND_POSTFLIGHT).size(), 6u);
    EXPECT_EQ(baron->get_walkaround().get_hotspot_positions_list().size(), 24u);
    // The lists run over the null members.
    baron->on_enable();
    // Updating, saving, loading, visiting and disabling must each get past the members that were
    // never built.
    baron->update(0.1f);
    DataContainer state;
    baron->save_state(state);
    baron->load_state(state);
    EXPECT_EQ(count(visited(), "PropSyncShake"), 0);
    baron->on_disable();
}

TEST_F(BaronB58Test, FullPowerOnBothEnginesGivesTheFullRollMoment)
{
    make(Variant::CarenadoV4);
    // Fatal, because the forces checked below are of no use without this parameter.
    ASSERT_NE(baron->get_roll_moment_parameter(), nullptr);
    baron->on_enable();
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 85.0);
    for (DataId force : {DataId::flightmodel_forces_l_plug_acf, DataId::flightmodel_forces_fnrml_plug_acf}) {
        // Cleared just before the update, so the two forces read afterwards come from that single
        // step.
        sim.set_value(force, 0.0);
    }
    baron->update(0.1f);
    // Both engines stopped: the idle moment; 85 kt: the lift force's peak.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_forces_l_plug_acf), 200.0f);
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_fnrml_plug_acf), 6000.0f, 1.0f);
}

// Cold and dark on the stand-in's engine rotation: the autostart removes the statics,
// hides the pre-heater and starts the left engine, whose chain starts the right one.
class BaronB58AutostartTest : public BaronB58Test, public ::testing::WithParamInterface<Variant>
{};

// Starts from a host with both fuel selectors at 0, the engines still and the parking brake set,
// then plays four minutes of frames and expects both engines to run.
TEST_P(BaronB58AutostartTest, StartsBothEnginesFromColdAndDark)
{
    sim.set_value(DataId::fuel_selector_left, 0);
    sim.set_value(DataId::fuel_selector_right, 0);
    // Standard sea-level air, so that the start does not depend on the defaults of the fake host.
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {270});
    sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24});
    sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0, 0});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {1, 1});
    sim.set_array(DataId::flightmodel_engine_engn_mixt, {1, 1});
    sim.set_value(DataId::operation_override_override_engines, 1);
    make(GetParam());
    // Fitted on purpose, so that its removal by the autostart can be seen.
    baron->get_tie_down(0).set_enabled(true);
    baron->on_enable();
    auto frames = [this](float seconds) {
        // Frames of a thirtieth of a second: one second takes about 30 updates and the long run of
        // 240 seconds about 7200.
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            // Copies the single battery switch into the first place of the battery array before
            // each update, so the two agree when the aircraft reads them.
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            baron->update(dt);
            for (int engine : {0, 1}) {
                // Carries the mixture levers over to the engines after the update, so a change
                // made by the aircraft counts in the same frame.
                sim.set_value(DataId::flightmodel_engine_engn_mixt, engine,
                              sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, engine));
            }
            // The engines turn after the aircraft has acted, and the clock moves last, so all the
            // steps of one frame see the same time.
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    };
    // Lets the systems run for a second before the autostart is asked for.
    frames(1.0f);
    baron->autostart();
    // Checked at once: the autostart clears the tie-down and the pre-heater in the call itself,
    // while the engines need the frames that follow.
    EXPECT_FALSE(baron->get_tie_down(0).is_running());
    EXPECT_FALSE(baron->get_preheater().is_visible());
    frames(240.0f);
    for (TCM::IO550C* engine : {&baron->get_left_engine(), &baron->get_right_engine()}) {
        EXPECT_TRUE(engine->is_running()) << engine->get_engine_number();
        // Looks up the cylinders through the engine's accept(), which gives a null pointer when
        // there are none.
        Cylinders* cylinders = SystemExtractor<Cylinders>(*engine).extract();
        ASSERT_NE(cylinders, nullptr);
        EXPECT_GT(cylinders->get_rpm(), 500.0f) << engine->get_engine_number();
        // The engine's number serves as the index of its generator, which must have been switched
        // on as well.
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, engine->get_engine_number()), 1);
    }
}

// The enum value is the index, so the names must stay in the order of the enumerators, and a new
// variant needs a name here to keep the index inside the array.
std::string variant_name(const ::testing::TestParamInfo<Variant>& info)
{
    const char* const names[] = {"CarenadoV3", "CarenadoV4", "Laminar"};
    return names[static_cast<int>(info.param)];
}

// Runs the same start for each of the three packages, named by variant_name().
INSTANTIATE_TEST_SUITE_P(Packages, BaronB58AutostartTest,
                         ::testing::Values(Variant::CarenadoV3, Variant::CarenadoV4, Variant::Laminar), variant_name);

} // namespace
} // namespace ZYR
