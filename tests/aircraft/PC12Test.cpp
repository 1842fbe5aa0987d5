/*
 * Checks the PC-12 definition on a fake host, from its identity and visiting order to its state,
 * pressurization, oxygen, towing, start, checklists and loading. The fixture fills the host with a
 * cold, dark, parked aircraft; make then builds and initialises the definition, and frames moves
 * the aircraft, the fake turbine and the host's clock together. Tests that need other values at
 * creation set them before make. Two small recorders note the order of the keys while a state is
 * saved and loaded, and a variant without an engine cover shows that the rest works without one.
 * The settings, the log and the random source outlive a single aircraft, so the fixture puts them
 * in order around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "StateKeys.h"
#include "TempDir.h"
#include "VisitOrder.h"
#include "aircraft/AircraftConfigurationAutostart.h"
#include "aircraft/carenado/PC12.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PitotSystem.h"
#include "airframe/Tire.h"
#include "airframe/Towing.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/system/GenericSystem.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

using XPlane::Carenado::PC12;

// A PC-12 whose engine look-up finds no cover, as with an engine model that has none.
class PC12WithoutCover : public PC12
{
public:
    using PC12::PC12;

protected:
    // Keeps the extractor in the path: it searches an object that visits nothing, finds no cover
    // and logs that, and the test for the missing cover looks for that line.
    NacellesCover* find_nacelles_cover() override
    {
        struct Empty : ISystemVisitable {
            void accept(ISystemVisitor&) override {}
        } nothing;
        return SystemExtractor<NacellesCover>(nothing).extract();
    }
};

// Keys in the order a definition saves them.
struct RecordingReceiver : IDataReceiver {
    // Each setter notes the key first and then stores the value under its own type, so one save
    // gives both the order of the keys and a container that can be loaded again.
    void set_int(const char* key, int value) override { record(key)->set_int(key, value); }
    void set_float(const char* key, float value) override { record(key)->set_float(key, value); }
    void set_double(const char* key, double value) override { record(key)->set_double(key, value); }
    void set_bool(const char* key, bool value) override { record(key)->set_bool(key, value); }
    void set_string(const char* key, const char* value) override { record(key)->set_string(key, value); }
    DataContainer* record(const char* key)
    {
        // Appended without a look at earlier entries, so a key saved twice appears twice.
        keys.emplace_back(key);
        return &data;
    }
    std::vector<std::string> keys;
    DataContainer data;
};

// Keys in the order a definition asks for them.
struct RecordingProvider : IDataProvider {
    // Keeps a reference and no copy, so the container must live longer than the provider.
    explicit RecordingProvider(const DataContainer& stored)
        : data(stored)
    {
    }
    // Asks for no key and so leaves no trace in the list.
    std::size_t size() const override { return data.size(); }
    int get_int(const char* key) const override { return ask(key).get_int(key); }
    float get_float(const char* key) const override { return ask(key).get_float(key); }
    double get_double(const char* key) const override { return ask(key).get_double(key); }
    bool get_bool(const char* key) const override { return ask(key).get_bool(key); }
    void get_string(const char* key, char* buffer, std::size_t size) const override
    {
        ask(key).get_string(key, buffer, size);
    }
    void get_string(const char* key, std::string& value) const override { ask(key).get_string(key, value); }
    // A mere question whether a key exists is recorded like a read. A key that is probed and then
    // read appears twice, which does no harm because the tests look for the first occurrence.
    bool has_key(const char* key) const override { return ask(key).has_key(key); }
    bool has_number(const char* key) const override { return ask(key).has_number(key); }
    // Const, as the interface's getters are. That is why the list of keys below has to be mutable.
    const DataContainer& ask(const char* key) const
    {
        keys.emplace_back(key);
        return data;
    }
    const DataContainer& data;
    mutable std::vector<std::string> keys;
};

// The first position of a key starting with the prefix, or the list's size.
std::size_t first_of(const std::vector<std::string>& keys, const std::string& prefix)
{
    // rfind with position 0 can match at the very start of the key alone, which makes it a prefix
    // test: "system.flaps" fits "system.flaps.x" but not "my.system.flaps".
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&prefix](const std::string& key) { return key.rfind(prefix, 0) == 0; });
    // With no match, found is the end and the distance equals the size of the list. Callers test
    // for that with ASSERT_LT before they use the position.
    return static_cast<std::size_t>(found - keys.begin());
}

// The saved lines but the save times.
std::string without_times(const DataContainer& state)
{
    // Goes through the state as text, one key=value line at a time, and leaves out the lines whose
    // key ends in ".time". Thus "a.time=5" goes while "a.timer=5" stays.
    std::string kept;
    std::istringstream lines(state.to_string());
    for (std::string line; std::getline(lines, line);) {
        // A line without '=' is taken as a key as a whole, since substr accepts npos as a length.
        const std::string key = line.substr(0, line.find('='));
        // The length is tested first: for a key shorter than five characters, size() - 5 would
        // wrap around to a huge position.
        if (key.size() < 5 || key.compare(key.size() - 5, 5, ".time") != 0) {
            kept += line + "\n";
        }
    }
    return kept;
}

// A PC-12 parked cold and dark: batteries charged and off, the condition lever at cut-off,
// fuel in both wing tanks; the host runs the turbine itself.
class PC12Test : public ::testing::Test
{
protected:
    PC12Test()
    {
        // The settings are dropped before an aircraft exists, so the defaults a test reads come
        // from the one it makes itself.
        GeneralSettings::destroy_instance();
        // The host gets its files and camera here, in the constructor, so they are in place before
        // a test can call make.
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        // One tank on each side of the centre line, with 300 in each of them below.
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-3, 3});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {300, 300});
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        // Both the single battery switch and the switch array are off, while charge and voltage
        // are good. A start therefore has to switch the batteries on but does not lack power.
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0, 0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {960, 960});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24, 24});
        sim.set_array(DataId::cockpit2_electrical_bus_volts, {0});
        sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0});
        sim.set_array(DataId::flightmodel_engine_engn_n1, {0});
        sim.set_array(DataId::flightmodel_engine_engn_itt_c, {15});
        sim.set_array(DataId::flightmodel_engine_engn_running, {0});
        sim.set_array(DataId::flightmodel2_engines_starter_is_running, {0});
        sim.set_array(DataId::thranda_lights_strobe, {0, 0, 0});
        sim.set_value(DataId::thranda_bt_481, 0.0);
    }
    ~PC12Test() override
    {
        // The aircraft goes first, while the host, the settings and the log capture still exist.
        // Whatever it logs on its way out is then flushed into the capture, and only after that
        // are the shared objects reset.
        aircraft.reset();
        Log::flush_pending();
        // Replaces a source that a test has set with an empty function, so the fixed draws of the
        // serial number test do not reach later tests.
        Random::set_source({});
        GeneralSettings::destroy_instance();
    }

    // Builds the PC-12, or a class derived from it, and returns it under its own type while the
    // fixture keeps ownership.
    template <class Definition = PC12>
    Definition& make()
    {
        auto made = std::make_unique<Definition>(sim);
        // The reference is taken before the move, since made is empty afterwards; the object
        // itself stays where it is.
        Definition& definition = *made;
        // An aircraft made earlier is destroyed here, when the new one already exists. A test that
        // wants the old one gone first must reset the pointer itself.
        aircraft = std::move(made);
        aircraft->init();
        return definition;
    }
    // Steps through the given time: the aircraft updates, the turbine follows from what it wrote,
    // then the clock moves on. With 150 s and steps of 0.5 s that makes 300 frames.
    void frames(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            aircraft->update(dt);
            ZYRTest::rotate_turbines(sim, dt);
            sim.advance_time(dt);
        }
    }
    // Starts a walk-around in the given mode, copies its list of stations and ends it again,
    // leaving the walk-around free for the next mode. The pointers belong to the aircraft's
    // stations and must not be used once the aircraft is replaced.
    std::vector<const WalkAroundStation*> run(WalkAroundMode mode)
    {
        WalkAround& walkaround = aircraft->get_walkaround();
        walkaround.set_current_mode(mode);
        // EXPECT and not ASSERT: a GoogleTest ASSERT returns without a value and so cannot stand
        // in a function that returns one.
        EXPECT_TRUE(walkaround.start_walkaround());
        // Copied before the run ends, so the result does not depend on what ending it does to the
        // list.
        std::vector<const WalkAroundStation*> stations(walkaround.get_run_list().begin(),
                                                       walkaround.get_run_list().end());
        walkaround.end_walkaround();
        return stations;
    }
    static std::vector<float> xs(const std::vector<const WalkAroundStation*>& stations)
    {
        std::vector<float> found;
        for (const WalkAroundStation* station : stations) {
            found.push_back(station->get_camera_position().x());
        }
        return found;
    }
    // The numbers the checklist gives its todos, from 1 after each title that resets them.
    static std::vector<std::string> labels(const WalkAroundStation& station)
    {
        std::vector<std::string> found;
        for (const KneeboardEntry* entry : const_cast<WalkAroundStation&>(station).get_kneeboard_page().get_entries()) {
            if (const auto* todo = dynamic_cast<const KneeboardTodo*>(entry)) {
                found.push_back(todo->get_label());
            }
        }
        return found;
    }

    ZYRTest::TempDir dir;
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    // Declared after the files and camera it points to and before the aircraft that uses it, so
    // destruction runs aircraft, host, then helpers.
    FakeSimAdapter sim;
    std::unique_ptr<PC12> aircraft;
};

TEST_F(PC12Test, IdentityRewardsFlagsAndSettings)
{
    // The factory must build this very class from the product id. The result is released again
    // before make puts a second aircraft on the same host.
    std::unique_ptr<AircraftConfiguration> created(AircraftConfiguration::from_product_id(CARENADO_PC12, sim));
    ASSERT_NE(dynamic_cast<PC12*>(created.get()), nullptr);
    created.reset();

    PC12& pc12 = make();
    EXPECT_STREQ(pc12.name(), "Pilatus PC-12 10A");
    EXPECT_STREQ(pc12.friendly_id(), "Carenado PC12 XP11");
    EXPECT_EQ(pc12.get_build_number(), 11u);
    EXPECT_FLOAT_EQ(pc12.get_flight_hour_max_reward(), 2500.0f);
    EXPECT_FLOAT_EQ(pc12.get_landing_max_reward(), 200.0f);
    EXPECT_FLOAT_EQ(pc12.get_bank_account_initial_amount(), 50000.0f);
    EXPECT_TRUE(pc12.is_towing_supported());
    EXPECT_TRUE(pc12.is_weightandbalance_window_fully_supported());
    EXPECT_FALSE(pc12.is_experimental_fm_supported());
    EXPECT_FLOAT_EQ(pc12.get_load_state_wait_s(), 0.0f);
    EXPECT_EQ(pc12.get_side_menu_offset(), 0);
    EXPECT_STREQ(pc12.get_engine_model().get_name(), "Pratt & Whitney PT6A-67B");

    GeneralSettings& settings = *GeneralSettings::get_instance();
    // The two settings differ in their default, one off and one on, yet both must be visible to
    // the user.
    EXPECT_FALSE(settings.get_setting(SettingsId::use_carenado_static_elements_panel));
    EXPECT_TRUE(settings.get_setting(SettingsId::itt_limiter));
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::use_carenado_static_elements_panel));
    EXPECT_TRUE(settings.is_setting_visible(SettingsId::itt_limiter));
}

// The rule is 100 plus the remainder of the draw by 788. The largest draw here, 2147483647, leaves
// 43 and gives 143, so big draws must not overflow or turn negative on the way.
TEST_F(PC12Test, SerialNumbersHaveThreeDigits)
{
    make();
    for (const auto& [draw, serial] : std::vector<std::pair<unsigned, const char*>>{{0, "100"},
                                                                                    {787, "887"},
                                                                                    {788, "100"},
                                                                                    {1000, "312"},
                                                                                    {2147483647u, "143"}}) {
        // The draw is copied into a variable of the lambda, because a structured binding cannot be
        // captured directly in C++17.
        Random::set_source([draw = draw] { return draw; });
        aircraft->refresh_serial_number();
        EXPECT_STREQ(aircraft->get_serial_number(), serial) << draw;
    }
}

// Separates two kinds of host writes: the pitch and flap values are written at creation and not
// again, while the map line is switched at enabling and given back at disabling.
TEST_F(PC12Test, HostWritesHappenOnceAtCreationAndTheMapLineFollowsEnabling)
{
    make();
    EXPECT_FLOAT_EQ(sim.get_float(DataId::cockpit2_autopilot_toga_pitch_deg), 7.5f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cd), 0.152f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cl), 1.4f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cm), -1.2f);
    aircraft->on_enable();
    EXPECT_EQ(sim.get_int(DataId::graphics_misc_kill_map_fms_line), 1);
    frames(1.0f);
    aircraft->on_disable();
    EXPECT_EQ(sim.get_int(DataId::graphics_misc_kill_map_fms_line), 0);
    for (DataId id : {DataId::cockpit2_autopilot_toga_pitch_deg, DataId::aircraft_controls_acf_flap_cd,
                      DataId::aircraft_controls_acf_flap_cl, DataId::aircraft_controls_acf_flap_cm}) {
        // Checked after enabling, a second of frames and disabling, so a count of 1 shows that
        // none of these repeated the write.
        EXPECT_EQ(sim.write_count(id), 1) << static_cast<int>(id);
    }
    // The engine's idles and gear ratio reach the host at the first frame.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_low_idle_ratio), 1.35f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_high_idle_ratio), 1.9f);
}

// Compares the complete list of visits. The eight load stations follow the aircraft itself and
// come before the gauges, so visitors that weigh the load meet them first.
TEST_F(PC12Test, AcceptVisitsTheMembersInOrder)
{
    make();
    ZYRTest::VisitOrder order;
    aircraft->accept(order);
    std::vector<std::string> names = order.names;
    // The engine model's own parts follow its description; their order is the model's.
    const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
    // Both iterators are tested before use, as engine + 1 would be invalid if the description were
    // missing.
    ASSERT_NE(engine, names.end());
    const auto battery = std::find(engine, names.end(), "Battery");
    ASSERT_NE(battery, names.end());
    // Removes the engine's inner parts but keeps the description and the first battery, which the
    // list below expects side by side.
    names.erase(engine + 1, battery);
    std::vector<std::string> expected = {"AircraftConfiguration"};
    expected.insert(expected.end(), 8, "LoadStation");
    const std::vector<std::string> gauges = {"AltimeterIndicator",     "AltimeterIndicator",     "AltimeterIndicator",
                                             "VerticalSpeedIndicator", "VerticalSpeedIndicator", "AirspeedIndicator",
                                             "AirspeedIndicator"};
    expected.insert(expected.end(), gauges.begin(), gauges.end());
    // The gyro has no visit of its own; the attitude indicator comes next.
    const std::vector<std::string> rest = {"AttitudeIndicator", "EngineDescription", "Battery", "Battery", "Avionics"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    expected.insert(expected.end(), 7, "AvionicsComponent");
    const std::vector<std::string> airframe = {
        "PitchTrim", "Flaps", "LandingGear", "BrakingSystem",         "GenericSystem", "OxygenSystem",
        "Tire",      "Tire",  "Tire",        "StaticElementsManager", "PitotSystem",   "PitotSystem"};
    expected.insert(expected.end(), airframe.begin(), airframe.end());
    EXPECT_EQ(names, expected);
}

// Records the order of keys while saving, then while a second aircraft loads the same data, and
// holds both against one list of prefixes. At the end the second aircraft saves again and the two
// states must agree apart from the times.
TEST_F(PC12Test, SavesInItsOrderLoadsTheDragSystemEarlierAndRoundTrips)
{
    make();
    // A first flight: nothing stored yet.
    DataContainer nothing;
    aircraft->load_state(nothing);
    aircraft->on_enable();
    frames(2.0f);
    // Stands in for the container and stores the values as well, so the same save serves the order
    // check and the later load.
    RecordingReceiver saved;
    aircraft->save_state(saved);
    const std::vector<std::string>& keys = saved.keys;
    // The base's loading first; then the parts in their order.
    const std::vector<std::string> in_order = {"weightandbalance.",
                                               "aircraft.serialnumber",
                                               "system.engine[0]",
                                               "system.electrical.battery[0]",
                                               "system.electrical.battery[1]",
                                               "system.avionics",
                                               "system.ruddertrim",
                                               "system.pitchtrim",
                                               "system.flaps",
                                               "system.landinggear",
                                               "system.tires.tire[0]",
                                               "system.tires.tire[2]",
                                               "system.tires.tire[1]",
                                               "systems.pitot",
                                               "systems.pressurization",
                                               "systems.pressurization.random.new_expected",
                                               "systems.ecs.switch",
                                               "system.oxygen"};
    // last holds the position of the previous prefix. A prefix found before it means that two
    // parts have changed places.
    std::size_t last = 0;
    for (const std::string& prefix : in_order) {
        const std::size_t at = first_of(keys, prefix);
        // Also catches a prefix with no key at all, since first_of then returns the size of the
        // list.
        ASSERT_LT(at, keys.size()) << prefix;
        // Equal positions are allowed because prefixes overlap: "systems.pressurization" also fits
        // "systems.pressurization.random.new_expected", and both may find the same key.
        EXPECT_GE(at, last) << prefix;
        last = at;
    }
    EXPECT_TRUE(saved.data.has_key("systems.ecs.switch"));
    // The expected draw is saved under the new_expected key checked above; the key without "new_"
    // must not come back.
    EXPECT_FALSE(saved.data.has_key("systems.pressurization.random.expected"));

    // A fresh PC-12 asks for the parts' keys in the same order. (The drag system, which the load takes
    // earlier, keeps no state of its own.)
    const DataContainer& stored = saved.data;
    // Destroyed by hand before make, so that the old aircraft cannot write to the host after the
    // new one has been built. The saved data lives in the recorder and is not affected.
    aircraft.reset();
    make();
    RecordingProvider provider(stored);
    aircraft->load_state(provider);
    // Positions now count in the provider's list, so the comparison starts again from 0.
    last = 0;
    for (const std::string& prefix : in_order) {
        const std::size_t at = first_of(provider.keys, prefix);
        ASSERT_LT(at, provider.keys.size()) << prefix;
        EXPECT_GE(at, last) << prefix;
        last = at;
    }

    aircraft->on_enable();
    // A single frame, so the loaded values have hardly any time to change. Like the first save,
    // the second is taken with the aircraft still enabled.
    aircraft->update(1.0f / 30.0f);
    DataContainer again;
    aircraft->save_state(again);
    EXPECT_EQ(without_times(saved.data), without_times(again));
}

// A cabin pressure difference in psi and whether the system counts as running at it.
struct PressureCase {
    float psi;
    bool running;
};

// The rows place the limit: 0.01 psi is still off and 0.0101 is on, so the comparison is strict,
// and a negative difference counts as off.
TEST_F(PC12Test, PressurisationRunsAboveAHundredthOfAPsiAndFailsThroughTheHost)
{
    make();
    GenericSystem& pressurization = aircraft->get_pressurization();
    EXPECT_STREQ(pressurization.name(), "Pressurization System");
    EXPECT_STREQ(pressurization.id(), "systems.pressurization");
    EXPECT_EQ(pressurization.get_type(), GenericSystem::OTHER_SYSTEM);
    for (const PressureCase& c : {PressureCase{0.0f, false}, PressureCase{0.01f, false}, PressureCase{0.0101f, true},
                                  PressureCase{4.5f, true}, PressureCase{-1.0f, false}}) {
        // No frame runs between this and the check, so is_running has to look at the host's value
        // at the moment it is asked.
        sim.set_value(DataId::cockpit2_pressurization_indicators_pressure_diffential_psi, c.psi);
        EXPECT_EQ(pressurization.is_running(), c.running) << c.psi;
    }

    // Worn out with damages on, it fails and the host loses its cabin pressure slowly.
    GeneralSettings::get_instance()->set_setting(SettingsId::damages_on, true);
    aircraft->on_enable();
    pressurization.set_status(0.0f);
    frames(0.5f);
    EXPECT_TRUE(pressurization.is_failing());
    EXPECT_EQ(sim.get_int(DataId::operation_failures_rel_depres_slow), 6);
    // The overhaul lifts the failure in the system, and the next frames must then carry that to
    // the host as 0.
    pressurization.overhaul();
    frames(0.5f);
    EXPECT_EQ(sim.get_int(DataId::operation_failures_rel_depres_slow), 0);
}

// Follows the bottle's use: one person empties it in 1500 s, which is 25 minutes. After 150 s a
// tenth is gone, 160 of 1600 psi, which leaves 1440 within 2 psi.
TEST_F(PC12Test, TheOxygenBottleServesThePeopleAboardForTwentyFiveMinutes)
{
    make();
    OxygenSystem& oxygen = aircraft->get_oxygen();
    EXPECT_TRUE(oxygen.get_is_emergency());
    EXPECT_FLOAT_EQ(oxygen.get_max_oxygen_pressure_psi(), 1600.0f);
    EXPECT_EQ(oxygen.get_max_people_count(), 1u);
    EXPECT_FLOAT_EQ(oxygen.get_duration_seconds(1), 1500.0f);
    // The preset pilot is aboard.
    EXPECT_EQ(aircraft->get_weight_and_balance().get_people_count(), 1u);

    aircraft->on_enable();
    oxygen.set_valve_position_ratio(1.0f);
    frames(150.0f, 0.5f);
    EXPECT_NEAR(oxygen.get_oxygen_pressure_psi(), 1600.0f - 160.0f, 2.0f);

    // Nobody aboard, nobody breathes it.
    aircraft->get_weight_and_balance().load_stations()[0]->set_stowage_weight_kg(0, 0.0f);
    const float before = oxygen.get_oxygen_pressure_psi();
    frames(60.0f, 0.5f);
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), before);
}

// Counts the messengers without writing down the engine's number. A second engine of the same type
// registers with a queue of its own, and that count is added to the towing's one and the
// definition's fourteen.
TEST_F(PC12Test, MessengersAreTheDefinitionsWithTheOvervoltageTipThenTheEngines)
{
    make();
    MessageQueue engine_only(sim);
    FuelSelector selector(sim, 0);
    PWC::PT6 engine(sim, selector, aircraft->get_battery(0), PWC::PT6::PT6A_67B, 0, 0, 0, 0);
    engine.register_messenger(engine_only);
    // The towing's, fourteen of the definition's (the overvoltage tip among them), then the engine's.
    EXPECT_EQ(aircraft->get_message_queue().get_messenger_count(), 1u + 14u + engine_only.get_messenger_count());
}

// Checks the towing in three steps: the place of its hot spot and the pull, what blocks it, and
// the steering. Both the parking brake and the main wheels' chocks must be off before the towing
// can start.
TEST_F(PC12Test, TowingPullsWithUpTo3500NAndIsBlockedByBrakesAndMainWheelChocks)
{
    make();
    aircraft->on_enable();
    // The towing spot is the last in the aircraft's list, behind those of the walk-around, so it
    // is reached through back().
    const std::list<Position3D*> spots = aircraft->get_hotspot_positions_list();
    ASSERT_FALSE(spots.empty());
    const Position3D& tow = *spots.back();
    EXPECT_FLOAT_EQ(tow.x(), 0.0f);
    EXPECT_FLOAT_EQ(tow.y(), 0.4f);
    EXPECT_FLOAT_EQ(tow.z(), -7.4f);
    EXPECT_FLOAT_EQ(tow.heading(), -180.0f);
    EXPECT_FLOAT_EQ(tow.pitch(), 0.6f);

    Towing& towing = *aircraft->get_towing();
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.0);
    aircraft->get_left_tire().set_chock_visible(false);
    aircraft->get_right_tire().set_chock_visible(false);
    ASSERT_TRUE(towing.start_towing());
    sim.set_value(DataId::joystick_joy_mapped_axis_value, 1, 0.4);
    sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 0.0);
    towing.update(0.1f);
    // With the axis at 0.4 the expected pull is 0.4 x 0.5 x 3500 = 700 N.
    EXPECT_FLOAT_EQ(towing.get_pull_force(), 0.4f * 0.5f * 3500.0f);

    struct Block {
        const char* name;
        float parking_brake;
        bool left_chock;
        bool right_chock;
        bool blocked;
    };
    // Each of the first three rows sets one obstacle by itself. The free row comes last: it shows
    // that the pull returns, and it leaves the brake and chocks off for the steering below.
    for (const Block& b : {Block{"brakes", 1.0f, false, false, true}, Block{"left chock", 0.0f, true, false, true},
                           Block{"right chock", 0.0f, false, true, true}, Block{"free", 0.0f, false, false, false}}) {
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, b.parking_brake);
        aircraft->get_left_tire().set_chock_visible(b.left_chock);
        aircraft->get_right_tire().set_chock_visible(b.right_chock);
        // The aircraft runs a frame with the new brake and chocks before the towing is asked, and
        // the force is cleared after it. What is read next is thus the towing's pull alone.
        aircraft->update(0.1f);
        sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 0.0);
        towing.update(0.1f);
        // Blocked means exactly zero, and the free row must give something else.
        EXPECT_EQ(sim.get_float(DataId::flightmodel_forces_faxil_plug_acf) == 0.0f, b.blocked) << b.name;
    }
    // The nose tyre takes no chock.
    aircraft->get_nose_tire().set_chock_visible(true);
    // The call to show the chock must have no effect; the walk-around still lists a chocks item at
    // that station.
    EXPECT_FALSE(aircraft->get_nose_tire().is_chock_visible());

    // Full roll steers towards 35 degrees.
    sim.set_value(DataId::joystick_joy_mapped_axis_value, 2, 1.0);
    // The angle moves towards its limit over time, so 100 steps of 0.1 s give it 10 s to get
    // there.
    for (int i = 0; i < 100; ++i) {
        towing.update(0.1f);
    }
    // The absolute value leaves open to which side a positive roll turns.
    EXPECT_NEAR(std::fabs(towing.get_steering_angle()), 35.0f, 0.1f);
    towing.end_towing();
}

struct StartLimitCase {
    const char* name;
    float battery_volts;
    float itt_c;
    const char* refusal; // null: the start may go
};

class PC12StartLimitTest : public PC12Test, public ::testing::WithParamInterface<StartLimitCase>
{};

// Puts one pair of voltage and temperature to the pre-start check and looks at both the answer and
// the message that explains it.
TEST_P(PC12StartLimitTest, PreStartLimits)
{
    const StartLimitCase& c = GetParam();
    // Set before make, in place of the fixture's 24 V, and for both batteries, so that neither can
    // hold the voltage up for the other.
    sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {c.battery_volts, c.battery_volts});
    make();
    aircraft->on_enable();
    // Chocks refuse a start too and would add a reason of their own to the messages.
    aircraft->get_left_tire().set_chock_visible(false);
    aircraft->get_right_tire().set_chock_visible(false);
    frames(0.5f);
    // Set after the frames and right before the check, so nothing that runs in a frame can change
    // it first.
    sim.set_array(DataId::flightmodel_engine_engn_itt_c, {c.itt_c});
    AircraftConfigurationAutostart autostart(sim, *aircraft);
    const bool passes = autostart.can_autostart();
    // Read after can_autostart, which is the call that fills the visitor's messages. The reference
    // stays good as long as autostart does.
    const std::vector<std::string>& messages = autostart.get_visitor().get_messages();
    EXPECT_EQ(passes, c.refusal == nullptr) << ::testing::PrintToString(messages);
    if (c.refusal != nullptr) {
        // A refused row breaks one limit, so a second message would mean that another check has
        // failed unnoticed.
        ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
        // Looks for the text anywhere in the message, so a row may give a part of it.
        EXPECT_NE(messages.front().find(c.refusal), std::string::npos) << messages.front();
    }
}

// The first row sits on both limits at once, 23 V and 100 degrees, and must pass. The other two
// step just over one of them and keep the second value well inside.
INSTANTIATE_TEST_SUITE_P(
    Edges, PC12StartLimitTest,
    ::testing::Values(StartLimitCase{"At23VAnd100C", 23.0f, 100.0f, nullptr},
                      StartLimitCase{"Below23V", 22.9f, 15.0f, "The bus voltage is lower than 23V."},
                      StartLimitCase{"Above100C", 24.0f, 100.1f, "ITT is too high to prevent a hot start"}),
    [](const ::testing::TestParamInfo<StartLimitCase>& info) { return info.param.name; });

// Starts with everything on the aircraft, shows what refuses the start and what does not, then
// runs the start until the turbine idles by itself.
TEST_F(PC12Test, AutostartRemovesTheStaticsAndStartsFromColdAndDarkOnTheHostsTurbine)
{
    make();
    aircraft->on_enable();
    StaticElementsManager& statics = aircraft->get_static_elements();
    statics.set_all_statics(true);
    // Chocks refuse the start; covers do not, and the start takes them off.
    EXPECT_FALSE(AircraftConfigurationAutostart(sim, *aircraft).can_autostart());
    aircraft->get_left_tire().set_chock_visible(false);
    aircraft->get_right_tire().set_chock_visible(false);
    // With the chocks gone something else is still on, so the later check that nothing is visible
    // has covers to prove itself on.
    EXPECT_TRUE(statics.statics_visible());
    // The cover belongs to the engine model and is found by visiting it. The pointer stays with
    // the engine, and the test does not own it.
    NacellesCover* cover = SystemExtractor<NacellesCover>(aircraft->get_engine_model()).extract();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->is_nacelles_cover_visible());
    frames(1.0f);

    AircraftConfigurationAutostart autostart(sim, *aircraft);
    ASSERT_TRUE(autostart.can_autostart()) << ::testing::PrintToString(autostart.get_visitor().get_messages());
    autostart.autostart();
    // Checked before any frame runs: the statics must be off when autostart returns, not at some
    // point during the start.
    EXPECT_FALSE(statics.statics_visible());
    EXPECT_FALSE(cover->is_nacelles_cover_visible());
    frames(150.0f);
    EXPECT_TRUE(aircraft->get_engine_model().is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
    // The idle speed follows from the low idle ratio of 1.35 that the aircraft writes to the host:
    // 62.5 + 8 x 0.35 = 65.3, give or take 1.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_engine_engn_n1, 0), 62.5f + 8.0f * (1.35f - 1.0f), 1.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 1), 1);
}

// Walks through the three modes and compares stations by the sideways position of their cameras,
// which serves as a fingerprint of the order. Indices such as 10, 12 and 25 refer to the preflight
// run, so a station put in before them shifts these checks.
TEST_F(PC12Test, WalkAroundRunsHotSpotsAndChecklists)
{
    make();
    const std::vector<const WalkAroundStation*> lights = run(WALKAROUND_LIGHTS_CHECK);
    EXPECT_EQ(xs(lights), (std::vector<float>{-0.07f, -10.0f, 0.0f, 10.0f, 0.0f, -0.07f}));
    EXPECT_EQ(lights.front()->get_window_size().height(), 580u);
    EXPECT_EQ(lights[1]->get_window_size().height(), 400u);

    const std::vector<const WalkAroundStation*> preflight = run(WALKAROUND_PREFLIGHT);
    // Stops on a wrong length, since fixed indices up to 25 follow.
    ASSERT_EQ(preflight.size(), 27u);
    EXPECT_FLOAT_EQ(preflight.front()->get_camera_position().x(), -2.614f);
    EXPECT_FLOAT_EQ(preflight[10]->get_camera_position().x(), 2.578f) << "the cowling's";
    EXPECT_FLOAT_EQ(preflight.back()->get_camera_position().heading(), 0.554f);
    for (const WalkAroundStation* station : preflight) {
        EXPECT_EQ(station->get_window_size().width(), 400u);
        EXPECT_EQ(station->get_window_size().height(), 580u);
    }
    EXPECT_EQ(xs(run(WALKAROUND_POSTFLIGHT)), (std::vector<float>{6.798f, 3.911f, 2.578f, -3.067f, -5.264f}));

    // Every station but the cabin's two lights stations and the three cockpit ones has a hot spot; towing's comes last.
    const std::list<Position3D*> spots = aircraft->get_walkaround().get_hotspot_positions_list();
    ASSERT_EQ(spots.size(), 28u);
    EXPECT_FLOAT_EQ(spots.front()->x(), -10.0f);
    EXPECT_FLOAT_EQ(spots.back()->x(), -0.108f);
    // One more than the walk-around's 28: the aircraft adds the towing spot at the end.
    EXPECT_EQ(aircraft->get_hotspot_positions_list().size(), 29u);

    // The nose tyre's station keeps its chocks item; the last station numbers its todos on across its caution.
    EXPECT_EQ(labels(*preflight[12]), (std::vector<std::string>{"Wheel Chocks", "Nose Gear and Doors"}));
    EXPECT_EQ(labels(*preflight[25]).size(), 21u);
    EXPECT_EQ(labels(*preflight[25]).front(), "Flight Control Lock");
    EXPECT_EQ(labels(*preflight[25]).back(), "CABIN PRESS switch");
    // The run hands out pointers to const, while the page can be reached through a non-const
    // station alone; the page is read here and not changed.
    KneeboardPage& last = const_cast<WalkAroundStation*>(preflight.back())->get_kneeboard_page();
    std::vector<std::string> kinds;
    for (const KneeboardEntry* entry : last.get_entries()) {
        if (const auto* title = dynamic_cast<const KneeboardTitle*>(entry)) {
            EXPECT_EQ(title->get_label(), "CAUTION");
            EXPECT_FALSE(title->must_reset_counters());
            kinds.emplace_back("title");
        } else if (dynamic_cast<const KneeboardTodo*>(entry) != nullptr) {
            kinds.emplace_back("todo");
        } else {
            kinds.emplace_back("label");
        }
    }
    std::vector<std::string> expected(4, "todo");
    expected.insert(expected.end(), {"title", "label"});
    expected.insert(expected.end(), 8, "todo");
    EXPECT_EQ(kinds, expected);
    const std::vector<std::string> last_labels = labels(*preflight.back());
    EXPECT_EQ(last_labels.front(), "Cab. Press. - Altitude");
    EXPECT_EQ(last_labels[3], "Flap Interrupt switch");
    EXPECT_EQ(last_labels[4], "Manual Override Lever");
    EXPECT_NE(std::find(last_labels.begin(), last_labels.end(), "Cockpit/Instrument/"), last_labels.end());
    EXPECT_EQ(last_labels.back(), "ECS Firewall Shut-off lever");
}

// Follows the missing cover through log and stations: the preflight run drops from 27 to 26, the
// hot spots from 28 to 27, and the postflight run loses the cowling's position, 2.578.
TEST_F(PC12Test, AnEngineWithoutCoverLogsOnceAndLeavesItsStationOut)
{
    make<PC12WithoutCover>();
    // Pending lines must be written out before the capture is read, or the message could be
    // missed.
    Log::flush_pending();
    // The name from typeid differs between compilers, so the line to look for is put together here
    // in the same way and not written out.
    const std::string line = "SystemExtractor: Cannot find " + std::string(typeid(NacellesCover).name());
    const std::string log = logger.lines();
    const std::size_t first = log.find(line);
    // Must hold before the second search: npos + 1 wraps to 0, and that search would then start
    // from the beginning.
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once";
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 26u);
    EXPECT_EQ(xs(run(WALKAROUND_POSTFLIGHT)), (std::vector<float>{6.798f, 3.911f, -3.067f, -5.264f}));
    EXPECT_EQ(aircraft->get_walkaround().get_hotspot_positions_list().size(), 27u);
    // The rest runs.
    aircraft->on_enable();
    // No value is compared after this; the frames must get through with no cover present.
    frames(1.0f);
}

// Checks the loading data that the other tests build on: the eight stations in their order, the
// pilot's preset weight, the two tanks and the envelope.
TEST_F(PC12Test, LoadingStationsTanksBurnAndEnvelope)
{
    make();
    const WeightAndBalance& loading = aircraft->get_weight_and_balance();
    std::vector<std::string> names;
    for (const auto& station : loading.load_stations()) {
        names.push_back(station->name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Pilots", "Pax Row 1", "Pax Row 2", "Pax Row 3", "Pax Row 4", "Pax Row 5",
                                        "Wardrobe", "Rear Baggage"}));
    // This preset is what makes the people count 1 in the oxygen test, which sets it to 0 to empty
    // the seat.
    EXPECT_FLOAT_EQ(loading.load_stations()[0]->get_weight_kg(), 75.0f);
    EXPECT_EQ(loading.get_fuel_unit(), FuelUnit::Lbs);
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    for (const auto& tank : loading.fuel_stations()) {
        EXPECT_FLOAT_EQ(tank->get_max_quantity(FuelUnit::Kg), 611.0f);
    }
    // Set after the density, the default burn reads back as given.
    EXPECT_NEAR(loading.get_default_fuel_burn(FuelUnit::Lbs), 416.0f, 0.01f);

    ASSERT_EQ(loading.cg_envelopes().size(), 1u);
    const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
    // Stops on a wrong count before the points are read by index.
    ASSERT_EQ(points.size(), 7u);
    EXPECT_FLOAT_EQ(points.front().arm_m, 5.61f);
    EXPECT_FLOAT_EQ(points.front().weight_kg, 2600.0f);
    EXPECT_FLOAT_EQ(points[2].weight_kg, 4500.0f);
    EXPECT_FLOAT_EQ(points[4].arm_m, 6.7f);
    EXPECT_FLOAT_EQ(points.back().arm_m, 5.73f);
    // The outline begins and ends at 2600 kg, with the first arm at 5.61 m and the last at 5.73 m.
    // The first point is not repeated, so the edge between them has to be closed by whoever draws
    // or tests the envelope.
    EXPECT_FLOAT_EQ(points.back().weight_kg, 2600.0f);
}

} // namespace
} // namespace ZYR
