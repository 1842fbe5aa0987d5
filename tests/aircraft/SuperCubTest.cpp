/*
 * Exercises the SuperCub aircraft definition against a fake simulator: plane notes and datarefs go
 * in, and the tests read back datarefs, kneeboard labels, log text, saved state and visited
 * components. The base fixture writes a small package to a temporary directory and seeds the
 * datarefs; make() then sets the notes, constructs the aircraft and initialises it, so anything
 * construction has to see must be set before that call. After it, a test changes a load, switch or
 * control, runs update() and compares what the aircraft wrote. Derived fixtures add parameter
 * tables, hand-stepped electrical frames and a complete engine start. Random draws come from a
 * replaceable source shared by the whole process, so a test that installs its own must take it out
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "KneeboardLabels.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "RegisteredTips.h"
#include "StateKeys.h"
#include "TempDir.h"
#include "VisitOrder.h"
#include "aircraft/asdg/SuperCub.h"
#include "airframe/IntDatarefSwitch.h"
#include "airframe/PitotSystem.h"
#include "airframe/Tire.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsComponent.h"
#include "core/DataContainer.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTodo.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "engine_models/TitanX.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/LoadStation.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using XPlane::ASDG::SuperCub;

// A parked Super Cub package: its two engine data files, the package's own datarefs, a camera.
class SuperCubTest : public ::testing::Test
{
protected:
    SuperCubTest()
    {
        // The settings are one process-wide instance, so an instance left by an earlier test would
        // carry its values into this one.
        GeneralSettings::destroy_instance();
        // The trailing slash is needed: the paths below, and those the tests expect, are made by
        // plain concatenation.
        aircraft = dir.path() + "/Super Cub/";
        fs::create_directories(aircraft + "plugins/ZYR/data");
        // Both files give the same maxhp and differ in the model, which shows up in the engine's
        // name, so a test can tell which file was read.
        std::ofstream(aircraft + "plugins/ZYR/data/x320.cfg") << "maxhp=180\nmodel=320\n";
        std::ofstream(aircraft + "plugins/ZYR/data/x340.cfg") << "maxhp=180\nmodel=340\n";
        // The sim gets its path, files and camera here, before make() hands it to an aircraft.
        sim.set_plane_path(aircraft);
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        // A default only; the force tests set their own version before they call make().
        sim.set_sim_version(11200);
        for (DataId id :
             {DataId::asdg_pa18_hide_mpilot2_1, DataId::asdg_pa18_hide_fpilot_1, DataId::asdg_pa18_hide_mpilot2,
              DataId::asdg_pa18_hide_fpilot, DataId::asdg_pa18_hide_cargo_pod, DataId::asdg_panel_type}) {
            // The tests expect 0 or 1 in these datarefs, so starting from -1 means that a check
            // passes only once the aircraft has written its value.
            sim.set_value(id, -1.0);
        }
        // In kilograms. The envelope and the real empty weight are checked against this figure,
        // for example 500 + 6.79 with the cargo pod shown.
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 500.0);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    ~SuperCubTest() override
    {
        // The aircraft goes first, while the sim, files and camera it was built on still exist.
        // Log lines still pending are flushed next, while logger is there to take them, and the
        // settings are dropped last, when the aircraft can no longer use them.
        cub.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    // Builds and initialises an aircraft, as a subclass if Cub names one. A second call replaces
    // the first aircraft, so references and pointers into the old one must not be used afterwards.
    // The default radius of 0.25 gives small tyres with the X320 notes, where 0.3 still counts as
    // small and 0.31 as large.
    template <class Cub = SuperCub>
    SuperCub& make(const std::string& notes, float main_tire_radius = 0.25f)
    {
        sim.set_plane_notes(notes);
        sim.set_value(DataId::aircraft_parts_acf_gear_tirrad, 1, main_tire_radius);
        cub = std::make_unique<Cub>(sim);
        cub->init();
        return *cub;
    }

    // Whether a checklist line of the kneeboard has this label.
    bool kneeboard_has(const std::string& label) const { return ZYRTest::kneeboard_has(cub->get_kneeboard(), label); }
    // Counts the stations of one mode by starting a run, reading its list and ending it again,
    // which leaves the walk-around ready for the next mode. The start is checked with EXPECT
    // because ASSERT macros cannot be used in a function that returns a value.
    std::size_t run_size(WalkAroundMode mode)
    {
        WalkAround& walkaround = cub->get_walkaround();
        walkaround.set_current_mode(mode);
        EXPECT_TRUE(walkaround.start_walkaround());
        const std::size_t size = walkaround.get_run_list().size();
        walkaround.end_walkaround();
        return size;
    }

    // Declaration order sets the lifetimes: members are destroyed from the last to the first, so
    // cub goes before sim, and sim before the files and camera it holds pointers to.
    ZYRTest::TempDir dir;
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::string aircraft;
    std::unique_ptr<SuperCub> cub;
};

// One row of the variant table: the notes and tyre radius are the input, the rest is what the
// aircraft must report. The name becomes the test's suffix, so it must be unique and made of
// characters GoogleTest accepts in a name.
struct VariantCase {
    const char* name;
    const char* notes;
    float tire_radius;
    const char* file; // null: none loaded
    bool x340;
    bool floats;
    bool large_tires;
    bool panel_switch;
    // Overhaul price of one main tyre; in the table 1445 goes with large tyres and 189 with small
    // ones.
    float tire_price;
};

// Gives each row its own package, sim and log, since GoogleTest builds a new fixture for every
// parameter.
class SuperCubVariantTest : public SuperCubTest, public ::testing::WithParamInterface<VariantCase>
{};

// Builds the aircraft from one row and checks that all the places where the variant shows agree:
// file path, engine name, flags, panel switch, kneeboard items and tyre prices.
TEST_P(SuperCubVariantTest, NotesChooseTheEngineFileAndTheFlags)
{
    const VariantCase& c = GetParam();
    SuperCub& aircraft_definition = make(c.notes, c.tire_radius);

    EXPECT_STREQ(aircraft_definition.name(), "Piper PA-18 Super Cub");
    EXPECT_STREQ(aircraft_definition.friendly_id(), "ASDG Super Cub");
    if (c.file != nullptr) {
        EXPECT_EQ(aircraft_definition.get_engine_data_path(), aircraft + "plugins/ZYR/data/" + c.file);
        EXPECT_TRUE(aircraft_definition.is_engine_data_loaded());
        EXPECT_FALSE(logger.contains("Unable to load the engine configuration file"));
    } else {
        EXPECT_TRUE(aircraft_definition.get_engine_data_path().empty());
        EXPECT_FALSE(aircraft_definition.is_engine_data_loaded());
        // The logged message is followed by the path. Without a variant the path is empty, which
        // leaves an empty line and so two line breaks in a row.
        EXPECT_NE(logger.lines().find("Unable to load the engine configuration file\n\n"), std::string::npos);
    }
    // The engine's name carries the file's model, 320 without a file.
    EXPECT_STREQ(aircraft_definition.get_engine_model().get_name(),
                 c.x340 ? "Continental Motors Titan X340" : "Continental Motors Titan X320");
    EXPECT_EQ(aircraft_definition.is_x340(), c.x340);
    EXPECT_EQ(aircraft_definition.is_float(), c.floats);
    EXPECT_EQ(aircraft_definition.has_large_tires(), c.large_tires);
    EXPECT_EQ(aircraft_definition.has_panel_type_switch(), c.panel_switch);
    EXPECT_EQ(aircraft_definition.get_panel_type_switch() != nullptr, c.panel_switch);
    // The X340's kneeboard has the propeller-pitch items, the float plane's its water rudder.
    EXPECT_EQ(kneeboard_has("Propeller Pitch"), c.x340);
    EXPECT_EQ(kneeboard_has("Water Rudder"), c.floats);
    EXPECT_FLOAT_EQ(aircraft_definition.get_left_tire().get_overhaul_action()->get_price(), c.tire_price);
    EXPECT_FLOAT_EQ(aircraft_definition.get_right_tire().get_overhaul_action()->get_price(), c.tire_price);
}

// The rows also settle which input wins. With both "X320" and "X340" in the notes the X320 file is
// taken. The X340 has large tyres even at a radius of 0.2, while the float plane has small ones at
// 0.31, as do the two rows whose notes name no variant.
INSTANTIATE_TEST_SUITE_P(
    Notes, SuperCubVariantTest,
    ::testing::Values(VariantCase{"X320LargeTyres", "X320", 0.31f, "x320.cfg", false, false, true, true, 1445.0f},
                      VariantCase{"X320SmallTyres", "X320", 0.3f, "x320.cfg", false, false, false, true, 189.0f},
                      VariantCase{"X340", "ASDG X340 package", 0.2f, "x340.cfg", true, false, true, false, 1445.0f},
                      VariantCase{"X320AndX340", "X320 X340", 0.31f, "x320.cfg", false, false, true, true, 1445.0f},
                      VariantCase{"X320Float", "X320 float", 0.31f, "x320.cfg", false, true, false, true, 189.0f},
                      // The words are case-sensitive: "Float" names no variant.
                      VariantCase{"CapitalFloat", "Float", 0.31f, nullptr, false, false, false, true, 189.0f},
                      VariantCase{"NoNotes", "", 0.31f, nullptr, false, false, false, true, 189.0f}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(SuperCubTest, AMissingEngineFileIsLoggedWithItsPath)
{
    // Removed after the fixture wrote it and before make() looks for it, so the notes still choose
    // the X340 but there is nothing to load.
    fs::remove(aircraft + "plugins/ZYR/data/x340.cfg");
    SuperCub& definition = make("X340");
    EXPECT_FALSE(definition.is_engine_data_loaded());
    // Brings messages still pending into the captured text before it is searched.
    Log::flush_pending();
    // Searching for the three lines as one string checks their order and that nothing is logged
    // between them, not just that each is present.
    EXPECT_NE(logger.lines().find("Loading the X340...\nUnable to load the engine configuration file\n" + aircraft +
                                  "plugins/ZYR/data/x340.cfg\n"),
              std::string::npos)
        << logger.lines();
}

TEST_F(SuperCubTest, SerialNumbersAreDrawnFromTheSeries)
{
    make("X320");
    // The rows fit a draw taken modulo 99 and appended without padding to "18-8309". A draw of 98
    // gives 18-830998, 99 wraps round to 18-83090, and 1000 leaves 1000 - 990 = 10, hence
    // 18-830910. The length of the number therefore varies with the draw.
    for (const auto& [draw, serial] : std::vector<std::pair<unsigned, const char*>>{{0, "18-83090"},
                                                                                    {5, "18-83095"},
                                                                                    {98, "18-830998"},
                                                                                    {99, "18-83090"},
                                                                                    {1000, "18-830910"}}) {
        // The lambda needs its own copy: C++17 does not let a structured binding be captured
        // directly, and the source stays installed after this turn of the loop ends.
        Random::set_source([draw = draw] { return draw; });
        cub->refresh_serial_number();
        EXPECT_STREQ(cub->get_serial_number(), serial) << draw;
    }
    // Takes the fixed draw out, or it would go on feeding later tests in the same process.
    Random::set_source({});
}

TEST_F(SuperCubTest, WalkAroundRunsAndHotSpots)
{
    make("X320");
    EXPECT_EQ(run_size(WALKAROUND_PREFLIGHT), 17u);
    EXPECT_EQ(run_size(WALKAROUND_POSTFLIGHT), 5u);
    EXPECT_EQ(run_size(WALKAROUND_LIGHTS_CHECK), 6u);

    // The post-flight run: both tyres and the three tie-downs, in table order.
    WalkAround& walkaround = cub->get_walkaround();
    // run_size() left the lights check as the current mode, so the mode has to be chosen again
    // before this run.
    walkaround.set_current_mode(WALKAROUND_POSTFLIGHT);
    ASSERT_TRUE(walkaround.start_walkaround());
    std::vector<float> xs;
    for (const WalkAroundStation* station : walkaround.get_run_list()) {
        xs.push_back(station->get_camera_position().x());
        EXPECT_EQ(station->get_window_size().width(), 400u);
        EXPECT_EQ(station->get_window_size().height(), 500u);
    }
    walkaround.end_walkaround();
    // The camera's x coordinate identifies each station here, so comparing whole vectors checks
    // the order as well as the membership.
    EXPECT_EQ(xs, (std::vector<float>{2.817f, -2.053f, -4.646f, -0.749f, 4.646f}));

    // Hot spot 1 is the right tyre's station, hot spot 19 the tail light's; towing's comes last.
    const std::list<Position3D*> spots = walkaround.get_hotspot_positions_list();
    // This has to stop the test on failure, because front() and back() of an empty list are
    // undefined.
    ASSERT_EQ(spots.size(), 19u);
    EXPECT_FLOAT_EQ(spots.front()->x(), 2.817f);
    EXPECT_FLOAT_EQ(spots.back()->x(), -1.2f);
    // The aircraft's own list is the walk-around's 19 spots plus one more at the end.
    const std::list<Position3D*> all = cub->get_hotspot_positions_list();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_FLOAT_EQ(all.back()->x(), -0.556f);
}

TEST_F(SuperCubTest, StationsLoadsAndEnvelope)
{
    make("X320");
    const WeightAndBalance& loading = cub->get_weight_and_balance();
    std::vector<std::string> names;
    for (const auto& station : loading.load_stations()) {
        names.push_back(station->name());
    }
    // The order is part of the check, since the whole vector is compared.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Front Seat", "Rear Seat", "Baggage", "Cargo Pod", "Baggage (Ext)",
                                        "Extra Empty Weight"}));
    EXPECT_FLOAT_EQ(cub->get_front_seat().get_weight_kg(), 75.0f);
    EXPECT_FLOAT_EQ(cub->get_rear_seat().get_weight_kg(), 0.0f);
    // Stops the test if the count is wrong, so that the indexing below stays within the vector;
    // the envelope checks do the same.
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    EXPECT_FLOAT_EQ(loading.fuel_stations()[0]->get_max_quantity(FuelUnit::Kg), 49.05f);

    // E is the empty weight when the envelope was built; 500 kg lies below 1300 lb.
    ASSERT_EQ(loading.cg_envelopes().size(), 1u);
    const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[0].arm_inches, 10.5f, 1e-3f);
    EXPECT_FLOAT_EQ(points[0].weight_kg, 500.0f);
    // 1300 lb is about 589.7 kg, more than the 500 kg empty weight, so the second point stays at
    // 1300 lb. The first and last points lie at the empty weight itself.
    EXPECT_NEAR(points[1].weight_lbs, 1300.0f, 0.01f);
    EXPECT_NEAR(points[2].arm_inches, 16.2f, 1e-3f);
    EXPECT_NEAR(points[3].weight_lbs, 2000.0f, 0.01f);
    EXPECT_FLOAT_EQ(points[4].weight_kg, 500.0f);
}

TEST_F(SuperCubTest, AHeavyEmptyAircraftKeepsItsSecondEnvelopePointAtE)
{
    // Set before make(), because the envelope takes the empty weight when it is built. 700 kg is
    // about 1543 lb, above the 1300 lb of the second point, which therefore moves up to 700 kg
    // instead of lying below the first.
    sim.set_value(DataId::aircraft_weight_acf_m_empty, 700.0);
    make("X320");
    const std::vector<CGRef>& points = cub->get_weight_and_balance().cg_envelopes()[0]->cgrefs();
    EXPECT_FLOAT_EQ(points[1].weight_kg, 700.0f);
}

TEST_F(SuperCubTest, SeatsAndPodShowTheirFigures)
{
    make("X320");
    // One step of the loading: the first four fields are set on the aircraft, the last five are
    // the values expected in the hide datarefs, where 1 hides a figure and 0 shows it.
    struct Frame {
        float front_kg;
        unsigned front_option;
        float rear_kg;
        unsigned pod_option;
        int male_front, female_front, male_rear, female_rear, pod;
    };
    // Weight decides whether a seat shows anybody, and the option decides which figure. At 75 kg,
    // option 0 shows the man in front (0, 1) and option 1 the woman (1, 0); at 0 kg both are
    // hidden whatever the option. All steps run on the same aircraft, so they also check that a
    // figure shown earlier is hidden again.
    for (const Frame& f : {Frame{75.0f, 0, 0.0f, 0, 0, 1, 1, 1, 0}, Frame{75.0f, 1, 0.0f, 0, 1, 0, 1, 1, 0},
                           Frame{0.0f, 1, 80.0f, 0, 1, 1, 0, 1, 0}, Frame{0.0f, 0, 80.0f, 1, 1, 1, 0, 1, 1}}) {
        cub->get_front_seat().set_stowage_weight_kg(0, f.front_kg);
        cub->get_front_seat().get_options().set_current_option_index(f.front_option);
        cub->get_rear_seat().set_stowage_weight_kg(0, f.rear_kg);
        cub->get_cargo_pod().get_options().set_current_option_index(f.pod_option);
        cub->update(0.1f);
        EXPECT_EQ(sim.get_int(DataId::asdg_pa18_hide_mpilot2_1), f.male_front) << f.front_kg << f.front_option;
        EXPECT_EQ(sim.get_int(DataId::asdg_pa18_hide_fpilot_1), f.female_front) << f.front_kg << f.front_option;
        EXPECT_EQ(sim.get_int(DataId::asdg_pa18_hide_mpilot2), f.male_rear) << f.rear_kg;
        EXPECT_EQ(sim.get_int(DataId::asdg_pa18_hide_fpilot), f.female_rear) << f.rear_kg;
        EXPECT_EQ(sim.get_int(DataId::asdg_pa18_hide_cargo_pod), f.pod) << f.pod_option;
    }
}

TEST_F(SuperCubTest, HidingThePodRemovesItsWeight)
{
    make("X320");
    const WeightAndBalance& loading = cub->get_weight_and_balance();
    const float shown = loading.get_real_empty_kg();
    EXPECT_FLOAT_EQ(shown, 500.0f + 6.79f);
    // Option 1 hides the pod. No update() runs between the two readings, so the weight has to
    // follow the option directly.
    cub->get_cargo_pod().get_options().set_current_option_index(1);
    EXPECT_FLOAT_EQ(loading.get_real_empty_kg(), 500.0f);
}

TEST_F(SuperCubTest, PitotCoverIsOffAfterALoad)
{
    make("X320");
    DataContainer state;
    cub->get_pitot().set_cover(true);
    cub->save_state(state);
    // Confirms that the cover is still up after saving; otherwise the check after the load could
    // pass without the load having done anything.
    ASSERT_TRUE(cub->get_pitot().is_cover_up());
    cub->load_state(state);
    EXPECT_FALSE(cub->get_pitot().is_cover_up());
}

TEST_F(SuperCubTest, AFailedStandaloneComDoesNotFailTheGps)
{
    make("X320");
    DataContainer state;
    cub->save_state(state);
    // The keys are checked first because setting a misspelt key would simply add it to the
    // container, and the load would then have nothing to act on.
    ASSERT_TRUE(state.has_key("system.avionics.com1.isfailing"));
    ASSERT_TRUE(state.has_key("system.avionics.gps1.isfailing"));
    // Only the com and nav radios are marked as failed; the GPS keeps the value it was saved with.
    state.set_bool("system.avionics.com1.isfailing", true);
    state.set_bool("system.avionics.nav1.isfailing", true);
    cub->load_state(state);

    // Collects the failure flag of each avionics unit by its id. The using declaration keeps the
    // visitor's other visit overloads in view, which the one declared here would otherwise hide.
    struct Components : ISystemVisitor {
        using ISystemVisitor::visit;
        void visit(AvionicsComponent& component) override { failing[component.id()] = component.is_failing(); }
        std::map<std::string, bool> failing;
    } components;
    cub->accept(components);
    // at() throws for an id that was never visited, so a missing unit fails the test instead of
    // reading as not failing.
    EXPECT_TRUE(components.failing.at("system.avionics.com1"));
    EXPECT_TRUE(components.failing.at("system.avionics.nav1"));
    EXPECT_FALSE(components.failing.at("system.avionics.gps1"));
}

// Makes register_messengers callable from the tests and inherits the constructors, so that make()
// can build this type in place of SuperCub.
struct ExposedSuperCub : SuperCub {
    using SuperCub::register_messengers;
    using SuperCub::SuperCub;
};

// A parked Super Cub, battery and alternator switches on, the avionics master as asked; its
// automatic start makes the engine count as running, which starts the alternator under the radios.
class SuperCubOvervoltageTest : public SuperCubTest
{
protected:
    // Finds the avionics master and its units inside the aircraft. The pointers belong to the
    // aircraft in cub, so they are good only until the next make() replaces it.
    struct Units : ISystemVisitor {
        using ISystemVisitor::visit;
        void visit(Avionics& master) override { avionics = &master; }
        void visit(AvionicsComponent& component) override { components.push_back(&component); }
        Avionics* avionics = nullptr;
        std::vector<AvionicsComponent*> components;
    };

    // The aircraft made, its avionics master switched as asked and its engine started on this
    // draw, which the alternator's start meets.
    Units start(bool avionics_on, unsigned draw)
    {
        // The battery's charge and both switches are in place before the aircraft is built, so the
        // later automatic start finds the alternator switch already on.
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {396});
        sim.set_value(DataId::cockpit_electrical_battery_array_on, 0, 1);
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 1);
        make<ExposedSuperCub>("X320");
        cub->on_enable();
        // The cast is valid because make() has just built this very type.
        static_cast<ExposedSuperCub&>(*cub).register_messengers(tips);
        Units units;
        cub->accept(units);
        // The function returns a value, so ASSERT cannot be used; the null test further down keeps
        // a failed lookup from being dereferenced.
        EXPECT_NE(units.avionics, nullptr);
        EXPECT_EQ(units.components.size(), 6u);
        if (units.avionics != nullptr) {
            units.avionics->set_switch(avionics_on);
        }
        // Gives the avionics switch time to reach the sim before the engine starts, as the
        // alternator has to find the radios already on or off.
        frames(3);
        EXPECT_EQ(sim.get_int(DataId::cockpit2_switches_avionics_power_on), avionics_on ? 1 : 0);
        // Installed only now, so that draws made while the aircraft was built and settled do not
        // use the test's value.
        Random::set_source([draw] { return draw; });
        cub->autostart();
        // One frame draws, the next latches the draw in the holding units.
        frames(2);
        // Removed before returning, so that frames the caller runs later do not draw the same
        // value.
        Random::set_source({});
        return units;
    }
    // Reads the flags at the moment of the call, so the same Units can be asked again after a
    // further event, as the alternator-stop test does.
    static std::set<std::string> failing(const Units& units)
    {
        std::set<std::string> ids;
        for (const AvionicsComponent* component : units.components) {
            if (component->is_failing()) {
                ids.insert(component->id());
            }
        }
        return ids;
    }
    // The units failing after the alternator started on this draw.
    std::set<std::string> failing_after_start(bool avionics_on, unsigned draw)
    {
        // Each call builds a new aircraft, so failures from one draw do not carry over to the
        // next. The ids are copied out before the aircraft is disabled.
        const std::set<std::string> ids = failing(start(avionics_on, draw));
        cub->on_disable();
        return ids;
    }
    // Runs the aircraft at 30 frames a second: the update and the sim clock advance by the same
    // step, so 30 frames are one second to both.
    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // The host's bus follows the battery switch.
            sim.set_value(DataId::cockpit_electrical_battery_on,
                          sim.get_int(DataId::cockpit_electrical_battery_array_on, 0));
            cub->update(1.0f / 30.0f);
            sim.advance_time(1.0 / 30.0);
        }
    }
    ZYRTest::RegisteredTips tips{sim};
    // The units with a chance of failing: all of them on a draw of 0, those at 2 % on 1 too.
    const std::set<std::string> all = {"system.avionics.adf1", "system.avionics.autopilot", "system.avionics.gps1",
                                       "system.avionics.transponder"};
    const std::set<std::string> two_percent = {"system.avionics.adf1", "system.avionics.autopilot",
                                               "system.avionics.transponder"};
};

// A unit fails when its percentage is above the draw modulo 100: the GPS's 0.5 only on 0,
// the 2 of the ADF, transponder and autopilot on 0 and 1; the com and nav radios carry none.
TEST_F(SuperCubOvervoltageTest, AnAlternatorStartWithTheAvionicsOnFailsTheUnitsWhoseChanceIsAboveTheDraw)
{
    struct Case {
        unsigned draw;
        bool avionics_on;
        std::set<std::string> failing;
    };
    // Draws of 100 and 101 must behave like 0 and 1, which shows the modulo. The last row repeats
    // the draw of 0, the worst one, with the avionics off, and nothing may fail.
    const Case cases[] = {
        {0, true, all}, {100, true, all}, {1, true, two_percent}, {101, true, two_percent},
        {2, true, {}},  {99, true, {}},   {0, false, {}},
    };
    for (const Case& c : cases) {
        // The rows share one test body, so the trace is what names the failing row in the output.
        SCOPED_TRACE(std::to_string(c.draw) + (c.avionics_on ? ", avionics on" : ", avionics off"));
        EXPECT_EQ(failing_after_start(c.avionics_on, c.draw), c.failing);
    }
}

// Over every draw from 0 to 99 each unit fails on its chance in hundredths: the GPS on 1 (its 0.5
// against a whole draw), the ADF, transponder and autopilot on 2, the com and nav radios on none.
TEST_F(SuperCubOvervoltageTest, OverEveryDrawEachUnitFailsAtItsChance)
{
    std::map<std::string, int> failures;
    for (unsigned draw = 0; draw < 100; ++draw) {
        for (const std::string& id : failing_after_start(true, draw)) {
            ++failures[id];
        }
    }
    // The com and nav radios are left out rather than listed with 0, since an id enters the map
    // only with its first failure.
    const std::map<std::string, int> expected = {{"system.avionics.adf1", 2},
                                                 {"system.avionics.autopilot", 2},
                                                 {"system.avionics.gps1", 1},
                                                 {"system.avionics.transponder", 2}};
    EXPECT_EQ(failures, expected);
}

// Stopping the alternator under the radios draws again, at the same chances as its start, and
// shows the tip for 20 seconds; with the avionics off it draws nothing and shows nothing. The
// start, on a draw that fails nothing, shows no tip.
TEST_F(SuperCubOvervoltageTest, AnAlternatorStopWithTheAvionicsOnFailsTheUnitsWhoseChanceIsAboveTheDrawAndShowsTheTip)
{
    const std::string TIP = "Never turn on or off the alternator when the avionics master switch is in the 'on' "
                            "position or you may damage the radios.\n";
    const std::string FAILING = "The avionics is failing because of bus overvoltage or voltage peak. Tip: do not "
                                "turn on or off the alternator with avionics on.\n";
    // How many times the strip shows the text now.
    const auto shown = [this](const std::string& text) {
        // This local name hides the fixture's set called all, but only inside the lambda.
        const std::string all = tips.shown();
        std::size_t count = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) {
            ++count;
        }
        return count;
    };
    struct Case {
        unsigned draw;
        bool avionics_on;
        std::set<std::string> failing;
    };
    const Case cases[] = {{0, true, all}, {1, true, two_percent}, {2, true, {}}, {0, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draw) + (c.avionics_on ? ", avionics on" : ", avionics off"));
        // The tips object is shared by all rows, so text left from the previous aircraft would be
        // counted again.
        tips.added.clear();
        // A draw of 50 is above all the chances, so the start fails no unit and whatever fails
        // later comes from the stop.
        const Units units = start(c.avionics_on, 50);
        ASSERT_EQ(failing(units), std::set<std::string>{});
        EXPECT_EQ(shown(TIP), 0u);
        // Holding the row by reference is sound because the source is taken out again before the
        // loop moves on.
        Random::set_source([&c] { return c.draw; });
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 0);
        // Two frames, as after the start: one draws and the next latches the result in the units.
        frames(2);
        Random::set_source({});
        EXPECT_EQ(failing(units), c.failing);
        // Each failing unit says why.
        EXPECT_EQ(shown(FAILING), c.failing.size());
        // The tip depends on the avionics being on, not on a failure: the row with a draw of 2
        // fails no unit and still expects it once.
        const std::size_t tip = c.avionics_on ? 1 : 0;
        EXPECT_EQ(shown(TIP), tip);
        // 570 frames are 19 seconds, and the 60 that follow make 21, so the two checks lie on
        // either side of the tip's 20 seconds.
        frames(19 * 30);
        EXPECT_EQ(shown(TIP), tip) << "19 s on";
        frames(2 * 30);
        EXPECT_EQ(shown(TIP), 0u) << "21 s on";
        cub->on_disable();
    }
}

TEST_F(SuperCubTest, PanelSwitchOnlyWithoutTheX340)
{
    // Both variants run in one test, each with a new aircraft and an empty state container.
    for (const char* notes : {"X320", "X340"}) {
        make(notes);
        const bool present = std::string(notes) == "X320";
        DataContainer state;
        cub->save_state(state);
        EXPECT_EQ(state.has_key("systems.panel.type"), present) << notes;
        ZYRTest::VisitOrder order;
        cub->accept(order);
        // The switch must be absent from the visit as well as from the saved state, so the visited
        // type names are searched too.
        const bool visited = std::find(order.names.begin(), order.names.end(), "IntDatarefSwitch") != order.names.end();
        EXPECT_EQ(visited, present) << notes;
        if (present) {
            // The dataref was seeded with -1, so reading 1 after the update shows that the loaded
            // value was passed on to the sim.
            state.set_int("systems.panel.type", 1);
            cub->load_state(state);
            cub->update(0.1f);
            EXPECT_EQ(sim.get_int(DataId::asdg_panel_type), 1);
        }
    }
}

// One flight-model row: the sim version and the experimental preference are the input, the two
// forces the expected result.
struct ForceCase {
    int version;
    int experimental;
    // Pitch moment at full up elevator and full rated power; the power test reads it,
    // FullInputForces does not.
    float pitch_curve_end;
    float flap_force;
};

class SuperCubForcesTest : public SuperCubTest, public ::testing::WithParamInterface<ForceCase>
{};

// The suffix is needed because two rows share version 11300, and GoogleTest requires the names
// within a suite to be unique.
std::string force_case_name(const ::testing::TestParamInfo<ForceCase>& info)
{
    return "Version" + std::to_string(info.param.version) + (info.param.experimental != 0 ? "ExperimentalFm" : "");
}

TEST_P(SuperCubForcesTest, FullInputForces)
{
    const ForceCase& c = GetParam();
    sim.set_sim_version(c.version);
    sim.set_value(DataId::operation_prefs_using_experimental_fm, c.experimental);
    // A value other than zero, so that the check below can tell a tab that was cleared from one
    // left alone.
    sim.set_value(DataId::aircraft_controls_acf_ailn_tab, 0.25);
    make("X320");
    // The expected flap force tells the two kinds of row apart: 1500 gives true, 2500 false. In
    // the table neither condition is enough alone: 11200 with the preference on and 11300 with it
    // off both keep 2500 and leave the aileron tab at 0.25.
    const bool efm = c.flap_force < 2000.0f;
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_ailn_tab), efm ? 0.0f : 0.25f);

    // Full flaps at 40 kt: the flap normal force peaks; the yoke input alone moves no moment.
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 1.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 40.0);
    sim.set_value(DataId::cockpit2_controls_yoke_heading_ratio, 0.0);
    for (DataId force : {DataId::flightmodel_forces_fnrml_plug_acf, DataId::flightmodel_forces_n_plug_acf,
                         DataId::flightmodel_forces_m_plug_acf}) {
        // Cleared so that the reading after update() holds what this one update contributed.
        sim.set_value(force, 0.0);
    }
    cub->update(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_forces_fnrml_plug_acf), c.flap_force);

    // Full rudder at 70 kt: the low-speed yaw moment peaks.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 70.0);
    sim.set_value(DataId::cockpit2_controls_yoke_heading_ratio, 1.0);
    sim.set_value(DataId::flightmodel_forces_n_plug_acf, 0.0);
    sim.set_value(DataId::flightmodel_forces_fnrml_plug_acf, 0.0);
    cub->update(0.1f);
    // The same 400 is expected from all the rows, whichever flight model they use.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_forces_n_plug_acf), 400.0f);
    // The flap handle is still fully down from the first half, so it is the speed of 70 kt that
    // takes the flap force to zero.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_forces_fnrml_plug_acf), 0.0f);
}

TEST_F(SuperCubTest, AcceptVisitsTheMembersInOrderWithoutBeginningTheVisit)
{
    make("X320");
    struct Order : ZYRTest::VisitOrder {
        using ZYRTest::VisitOrder::visit;
        // Recorded so that a call made by accept() would appear in the list and break the
        // comparison; the expected names contain neither "begin" nor "end".
        void beginVisit() override { names.emplace_back("begin"); }
        void endVisit() override { names.emplace_back("end"); }
    } order;
    cub->accept(order);
    std::vector<std::string> names = order.names;
    // The engine model's own parts follow its description.
    const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
    ASSERT_NE(engine, names.end());
    // The search starts at the engine's description, so it finds the pump that comes after it.
    const auto pump = std::find(engine, names.end(), "VacuumPump");
    ASSERT_NE(pump, names.end());
    // The range excludes both ends: the description and the pump stay, and only the parts between
    // them go, so the expected list does not depend on how the engine model is composed.
    names.erase(engine + 1, pump);
    // One for each of the six load stations that StationsLoadsAndEnvelope lists by name.
    const std::vector<std::string> six(6, "LoadStation");
    std::vector<std::string> expected = {"AircraftConfiguration"};
    expected.insert(expected.end(), six.begin(), six.end());
    // Holds for the X320: its panel switch accounts for "IntDatarefSwitch", which an X340 would
    // not have.
    const std::vector<std::string> rest = {"AirspeedIndicator",
                                           "AltimeterIndicator",
                                           "VerticalSpeedIndicator",
                                           "AttitudeIndicator",
                                           "RPMIndicator",
                                           "EGTIndicator",
                                           "OilTemperatureIndicator",
                                           "OilPressureIndicator",
                                           "PitotSystem",
                                           "FuelQuantityIndicator",
                                           "FuelQuantityIndicator",
                                           "Battery",
                                           "IntDatarefSwitch",
                                           "Avionics",
                                           "AvionicsComponent",
                                           "AvionicsComponent",
                                           "AvionicsComponent",
                                           "AvionicsComponent",
                                           "AvionicsComponent",
                                           "AvionicsComponent",
                                           "Flaps",
                                           "PitchTrim",
                                           "LandingGear",
                                           "Tire",
                                           "Tire",
                                           "BrakingSystem",
                                           "TieDown",
                                           "TieDown",
                                           "TieDown",
                                           "HypoxiaEffect",
                                           "EngineDescription",
                                           "VacuumPump"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(names, expected);
}

// Cold and dark on the stand-in's engine rotation: the battery, selector, engine and
// alternator are wired so that the automatic start runs it; then full power and full
// up elevator at a standstill push the pitch moment in proportion to the power.
class SuperCubPowerTest : public SuperCubForcesTest
{};

// Runs a whole start in simulated time, then compares the pitch moment with the power the engine
// reports instead of with a fixed figure.
TEST_P(SuperCubPowerTest, StartsItselfAndPushesThePitchMomentWithItsPower)
{
    const ForceCase& c = GetParam();
    sim.set_sim_version(c.version);
    sim.set_value(DataId::operation_prefs_using_experimental_fm, c.experimental);
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
    // Two tanks, one on each side of the centre line, with the same fuel in both; the selector
    // below is set to the left one.
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {40, 40});
    sim.set_value(DataId::fuel_selector_left, 1);
    // Standard sea-level air: 29.92 inHg, 15 °C and 1.225 kg per cubic metre, with the ambient
    // density equal to the sea-level reference.
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {396});
    sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0});
    sim.set_value(DataId::operation_override_override_engines, 1);
    make("X320");
    cub->on_enable();
    // Plays the host's part around each update for the given number of seconds, in steps of a
    // thirtieth.
    auto frames = [this](float seconds) {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            // The reverse of the overvoltage fixture, where the bus follows the switch: this test
            // sets no battery switch itself, so the array has to follow the battery state written
            // during the automatic start.
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            for (DataId force : {DataId::flightmodel_forces_m_plug_acf, DataId::flightmodel_forces_n_plug_acf,
                                 DataId::flightmodel_forces_fnrml_plug_acf}) {
                // Cleared in each frame, so that the value read at the end is the contribution of
                // the last frame and not a sum over the run.
                sim.set_value(force, 0.0);
            }
            cub->update(dt);
            // Carries the mixture lever over to the engine, which the fake sim does not do by
            // itself.
            sim.set_value(DataId::flightmodel_engine_engn_mixt, 0,
                          sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0));
            // Comes after the update, so the engines turn on what the aircraft has just written.
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    };
    frames(1.0f);
    cub->autostart();
    // Two simulated minutes leave time for the start sequence to finish and the engine to settle
    // before its speed is read.
    frames(120.0f);
    Cylinders* cylinders = SystemExtractor<Cylinders>(cub->get_engine_model()).extract();
    ASSERT_NE(cylinders, nullptr);
    EXPECT_TRUE(cub->get_engine_model().is_running());
    EXPECT_GT(cylinders->get_rpm(), 700.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);

    // Full throttle and full up elevator. The test sets no airspeed, so the aircraft counts as
    // standing still.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, 1.0);
    frames(20.0f);
    const float hp = cub->get_engine_model().get_valueprovider_value();
    // Half of the 180 hp in the engine file; this makes sure that the comparison below is made at
    // substantial power and not near zero.
    EXPECT_GT(hp, 90.0f);
    // The moment grows with power up to 180 hp and no further. At 144 hp, for example, the 7000
    // row expects 7000 * 0.8 = 5600, and at 180 hp or more the full 7000; the tolerance is 1 % of
    // the full value, here 70.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_m_plug_acf), c.pitch_curve_end * std::min(hp / 180.0f, 1.0f),
                c.pitch_curve_end * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FlightModels, SuperCubForcesTest,
                         ::testing::Values(ForceCase{11200, 1, 7000.0f, 2500.0f}, ForceCase{11300, 0, 7000.0f, 2500.0f},
                                           ForceCase{11300, 1, 6000.0f, 1500.0f},
                                           ForceCase{12000, 1, 6000.0f, 1500.0f}),
                         force_case_name);

// One row for each flight model; a row takes 141 simulated seconds, over 4200 frames. The power
// suite needs its own table although its fixture derives from the force tests' one, because
// GoogleTest ties parameters to the suite's name.
INSTANTIATE_TEST_SUITE_P(FlightModels, SuperCubPowerTest,
                         ::testing::Values(ForceCase{11200, 1, 7000.0f, 2500.0f},
                                           ForceCase{11300, 1, 6000.0f, 1500.0f}),
                         force_case_name);

} // namespace
} // namespace ZYR
