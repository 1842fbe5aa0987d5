/*
 * Checks the two Centurion definitions, CenturionV3 and CenturionV4, against a faked simulator:
 * identity, settings, fixes chosen by host version, visiting order, walkaround, loading, saved
 * state, autostart, engine sounds and kneeboard. The fixture wires the fake adapters first; a test
 * then sets the host values it needs and calls make(), which constructs a definition and runs
 * init(). Results are read from the aircraft, from values written back to the simulator, or from
 * the recording sound layer and the captured log. The settings singleton is shared by the whole
 * process, so the fixture drops it before and after a test. The running-engine tests add a frame
 * loop that plays the host's part around the updates.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "EngineRotation.h"
#include "EngineStub.h"
#include "FakeCamera.h"
#include "FileTestSupport.h"
#include "FakeSimAdapter.h"
#include "KneeboardLabels.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "RecordingSounds.h"
#include "SavedState.h"
#include "TempDir.h"
#include "VisitOrder.h"
#include "aircraft/carenado/CenturionV3.h"
#include "aircraft/carenado/CenturionV4.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/Towing.h"
#include "avionics/AvionicsComponent.h"
#include "core/CustomSlider.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine_models/TSIO520R.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "ui/Kneeboard.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using XPlane::Carenado::Centurion;
using XPlane::Carenado::CenturionV3;
using XPlane::Carenado::CenturionV4;

// A Centurion whose engine parts are looked up in a stub that has none of them.
class CenturionWithoutEngineParts : public CenturionV4
{
public:
    // The adapter is handed to the base first. A virtual call made while the base is being
    // constructed would still resolve to the base's own engine_parts(), so the stub can answer
    // lookups from init() onwards but not earlier.
    CenturionWithoutEngineParts(ISimAdapter& adapter)
        : CenturionV4(adapter)
        , mSelector(adapter, 0)
        , mStub(adapter, mSelector)
    {
    }

protected:
    // Returns a reference into this object, so it is valid as long as the aircraft itself.
    ISystemVisitable& engine_parts() override { return mStub; }

private:
    // Has to be declared before mStub: members are initialised in declaration order, and the
    // stub's constructor is given this selector.
    FuelSelector mSelector;
    ZYRTest::EngineStub mStub;
};

// A parked Centurion package: its sound folder under a temporary folder, a camera, a
// recording sound layer.
class CenturionTest : public ::testing::Test
{
protected:
    // The adapters are attached before a definition exists, because a test may look at the results
    // of construction and init() without running an update. Values set here are defaults that a
    // test may overwrite before it calls make().
    CenturionTest()
        : files(dir.path())
    {
        // Starts from a fresh singleton, so that settings changed by an earlier test in the same
        // process cannot show up here.
        GeneralSettings::destroy_instance();
        // Creates the sounds folder and its engine subfolder in one call. Both write_sound() and
        // the FIFO test rely on them, as neither creates folders.
        fs::create_directories(dir.path() + "/sounds/engine");
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        sim.set_sound_adapter(&sounds);
        // The version tests replace this before make(); the other tests run as on 11300.
        sim.set_sim_version(11300);
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 1000.0);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    }
    // The order matters: the aircraft goes while the simulator and its adapters are still there,
    // then pending log lines are flushed while the capture still lives, and the settings go last,
    // when no aircraft is left that could use them.
    ~CenturionTest() override
    {
        aircraft.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    // Construction and init() are separate steps, and both are needed before use. A second call
    // builds the new definition while the old one still exists, then the assignment destroys the
    // old one, so references and station pointers from the earlier call dangle. The settings
    // singleton is not reset in between.
    template <typename Definition>
    Centurion& make()
    {
        aircraft = std::make_unique<Definition>(sim);
        aircraft->init();
        return *aircraft;
    }
    // Maps a case's flag to its edition: true builds CenturionV4, false CenturionV3.
    Centurion& make(bool xp11) { return xp11 ? make<CenturionV4>() : make<CenturionV3>(); }
    // A small, valid WAV file in the package's sound folder.
    void write_sound(const std::string& name)
    {
        // The name is relative to the sounds folder and may hold a subfolder, as in
        // "engine/T2101.wav". An ofstream creates no folders and a failed open is not reported
        // here, so the folder has to exist already.
        std::ofstream out(dir.path() + "/sounds/" + name, std::ios::binary);
        const unsigned char header[44] = {'R', 'I', 'F', 'F', 40, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                          ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58,
                                          1,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  4,    0,   0,   0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write("\0\0\0\0", 4);
    }
    // Starts a walkaround in the given mode, copies its run list and ends it again, so that the
    // next call can start another mode. The pointers do not own the stations and are used after
    // the end, which relies on the aircraft keeping its stations beyond the run.
    std::vector<WalkAroundStation*> run(WalkAroundMode mode)
    {
        WalkAround& walkaround = aircraft->get_walkaround();
        walkaround.set_current_mode(mode);
        EXPECT_TRUE(walkaround.start_walkaround());
        std::vector<WalkAroundStation*> list = walkaround.get_run_list();
        walkaround.end_walkaround();
        return list;
    }
    // Uses a new visitor for each call, so the names of one visit never mix with those of another.
    // Repeated types stay in the list as often as they were visited, which the counts and the
    // order test depend on.
    std::vector<std::string> accept_order()
    {
        ZYRTest::VisitOrder order;
        aircraft->accept(order);
        return order.names;
    }
    bool kneeboard_has(const std::string& label) const
    {
        // The qualification is needed: inside the class the plain name finds this one-argument
        // member and hides the helper.
        return ZYRTest::kneeboard_has(aircraft->get_kneeboard(), label);
    }

    // The declaration order counts: files is constructed from dir.path(), so dir has to come
    // first. Since destruction runs backwards, the folder is also the last of these members to go.
    ZYRTest::TempDir dir;
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    ZYRTest::RecordingSoundAdapter sounds;
    FakeSimAdapter sim;
    // Declared last, after the simulator and adapters it refers to, so that it would be destroyed
    // before them even without the explicit reset.
    std::unique_ptr<Centurion> aircraft;
};

// One edition's expected values. The xp11 flag both picks the class to build and stands for the
// presence of the newer edition's members, so a case needs no separate flag for each of them.
struct VariantCase {
    const char* name;
    bool xp11;
    const char* friendly_id;
    const char* hint;
    unsigned build;
    float pull_force;
    float baggage_pitch;
};

class CenturionVariantTest : public CenturionTest, public ::testing::WithParamInterface<VariantCase>
{};

TEST_P(CenturionVariantTest, IdentitySettingsTowingAndBaggageStation)
{
    const VariantCase& c = GetParam();
    Centurion& centurion = make(c.xp11);
    EXPECT_STREQ(centurion.name(), "Cessna TC210M Centurion II");
    EXPECT_STREQ(centurion.friendly_id(), c.friendly_id);
    EXPECT_STREQ(centurion.installation_hint_id(), c.hint);
    EXPECT_EQ(centurion.get_build_number(), c.build);
    EXPECT_FLOAT_EQ(centurion.get_flight_hour_max_reward(), 290.0f);
    EXPECT_FLOAT_EQ(centurion.get_landing_max_reward(), 100.0f);
    EXPECT_TRUE(centurion.is_towing_supported());

    // Read after make(), so these are the values the definition itself has put in place; no
    // settings have been loaded.
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    EXPECT_TRUE(settings.is_setting_visible(correct_roll));
    EXPECT_TRUE(settings.get_setting(correct_roll));
    // Visibility and value are separate: both editions leave these two settings off, but only the
    // newer one shows them.
    EXPECT_EQ(settings.is_setting_visible(disable_switch_sounds), c.xp11);
    EXPECT_EQ(settings.is_setting_visible(use_carenado_static_elements_panel), c.xp11);
    EXPECT_FALSE(settings.get_setting(disable_switch_sounds));
    EXPECT_FALSE(settings.get_setting(use_carenado_static_elements_panel));

    ASSERT_NE(centurion.get_towing(), nullptr);
    EXPECT_FLOAT_EQ(centurion.get_towing()->get_max_pull_force(), c.pull_force);
    // The left fuselage station is the first with a hot spot.
    const std::vector<WalkAroundStation*> preflight = run(WALKAROUND_PREFLIGHT);
    // An assertion that stops the test, because index 2 of a shorter list would be undefined
    // behaviour. Indexes 0 and 1 are the two cabin pages.
    ASSERT_GE(preflight.size(), 3u);
    EXPECT_FLOAT_EQ(preflight[2]->get_camera_position().pitch(), c.baggage_pitch);

    // The newer edition's own members: its gauges, pulse lights, stall warning and the sound slider.
    const std::vector<std::string> names = accept_order();
    // Comparing a std::string with the const char* compares the text, not the pointers, so string
    // literals work as the sought value.
    auto count = [&names](const char* name) { return std::count(names.begin(), names.end(), name); };
    EXPECT_EQ(count("CHTIndicator"), c.xp11 ? 1 : 0);
    EXPECT_EQ(count("FuelQuantityIndicator"), c.xp11 ? 2 : 0);
    EXPECT_EQ(count("Amperometer"), c.xp11 ? 1 : 0);
    EXPECT_EQ(count("PulseLights"), c.xp11 ? 1 : 0);
    EXPECT_EQ(count("ElectricStallWarning"), c.xp11 ? 1 : 0);
    EXPECT_EQ(count("CustomSlider"), c.xp11 ? 1 : 0);
    EXPECT_EQ(centurion.get_fmod_sounds_slider() != nullptr, c.xp11);
}

// The generator at the end makes the case name the test's suffix, giving V3 and V4. GoogleTest
// wants these suffixes unique and free of spaces, which is why the friendly id would not do.
INSTANTIATE_TEST_SUITE_P(
    Editions, CenturionVariantTest,
    ::testing::Values(VariantCase{"V3", false, "Carenado C210 XP10", "Carenado C210 Centurion v3.2 for X-Plane 10", 61,
                                  3000.0f, -10.99f},
                      VariantCase{"V4", true, "Carenado C210 XP11",
                                  "Carenado C210 Centurion v1.1 or newer for X-Plane 11", 69, 2500.0f, -9.0f}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(CenturionTest, AStoredSettingReplacesTheConstructorsDefault)
{
    make<CenturionV4>();
    GeneralSettings& settings = *GeneralSettings::get_instance();
    DataContainer stored;
    settings.set_setting(correct_roll, false);
    settings.save_state(stored);
    // Puts the setting back to true after false was stored, so that the false found at the end can
    // only come from load_state().
    settings.set_setting(correct_roll, true);
    settings.load_state(stored);
    EXPECT_FALSE(settings.get_setting(correct_roll));
}

// One host version and edition with the outcome expected for the pair. The two "written" flags
// tell whether the definition replaces the host's value or leaves the one the test put there.
struct VersionCase {
    int version;
    bool xp11;
    bool prop_roll_fix;
    bool aileron_tab_written;
    bool flap_moment_written;
    // The drag coefficient at 137 kt below 2000 ft: the linear curve's point, or the polynomial's value.
    double drag_at_137;
};

class CenturionVersionTest : public CenturionTest, public ::testing::WithParamInterface<VersionCase>
{};

// Evaluates the fourth-degree drag curve with the constant term first. At 137 the terms are about
// 75.635 - 284.528 + 401.512 - 251.450 + 58.972, which leaves about 0.1415. Because such large
// terms nearly cancel, small changes in a coefficient show in the result; the f suffixes keep the
// coefficients at float precision before they are widened to double.
double polynomial_at(double v)
{
    const double c[] = {75.6353f, -2.07685f, 0.0213923f, -9.77889e-05f, 1.67404e-07f};
    return c[0] + c[1] * v + c[2] * v * v + c[3] * v * v * v + c[4] * v * v * v * v;
}

TEST_P(CenturionVersionTest, HostVersionChoosesTheFixesAndTheDragCurves)
{
    const VersionCase& c = GetParam();
    // Has to precede make(): the fixes are checked straight after it, before any update has run.
    sim.set_sim_version(c.version);
    // This 0.25 and the 0.1 below differ from the values a definition writes, 0.015 and -0.7, so
    // an untouched value can be told from a written one.
    sim.set_value(DataId::aircraft_controls_acf_ailn_tab, 0.25);
    sim.set_value(DataId::aircraft_controls_acf_flap_cm, 0.1);
    Centurion& centurion = make(c.xp11);
    EXPECT_EQ(centurion.has_prop_roll_fix(), c.prop_roll_fix);
    EXPECT_TRUE(centurion.has_engine_torque_roll_fix());
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_ailn_tab), c.aileron_tab_written ? 0.015f : 0.25f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cm), c.flap_moment_written ? -0.7f : 0.1f);

    // Gear up and cowl flaps closed add no drag of their own.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 137.0);
    // Elevation 0 keeps the case below the 2000 ft limit under which the expected drag applies.
    // The coefficient is read after the single update that follows.
    sim.set_value(DataId::flightmodel_position_elevation, 0.0);
    centurion.update(0.1f);
    // The two possible results, about 0.1415 and 0.191, lie some 0.05 apart, far more than the
    // tolerance, so the wrong curve cannot pass.
    EXPECT_NEAR(sim.get_float(DataId::aircraft_bodies_acf_fuse_cd), c.drag_at_137, 1e-4);
}

// The versions sit on both sides of each switch. Between 10999 and 11000 the propeller roll fix
// comes in and the drag changes from polynomial to linear; between 11260 and 11261 the newer
// edition starts to write the aileron tab. The six-digit 112600 must behave like 11261. The older
// edition writes neither tab nor flap moment at any version listed.
INSTANTIATE_TEST_SUITE_P(Versions, CenturionVersionTest,
                         ::testing::Values(VersionCase{10999, true, false, false, true, polynomial_at(137.0)},
                                           VersionCase{11000, true, true, false, true, 0.191},
                                           VersionCase{11260, true, true, false, true, 0.191},
                                           VersionCase{11261, true, true, true, true, 0.191},
                                           VersionCase{112600, true, true, true, true, 0.191},
                                           VersionCase{10999, false, false, false, false, polynomial_at(137.0)},
                                           VersionCase{11261, false, true, false, false, 0.191},
                                           VersionCase{112600, false, true, false, false, 0.191}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return std::string(info.param.xp11 ? "V4" : "V3") + "Version" +
                                 std::to_string(info.param.version);
                         });

TEST_F(CenturionTest, SerialNumbersCoverTheirRange)
{
    make<CenturionV4>();
    // The serial is 61773 plus the draw modulo 1000. So 999 gives 62772, 1000 wraps to 61773
    // again, and the largest 32-bit draw, 4294967295, leaves 295 and gives 62068.
    for (const auto& [draw, serial] : std::vector<std::pair<unsigned, const char*>>{{0, "210 61773"},
                                                                                    {999, "210 62772"},
                                                                                    {1000, "210 61773"},
                                                                                    {4294967295u, "210 62068"}}) {
        // The capture names a new variable because draw is a structured binding, which a lambda
        // cannot capture directly before C++20.
        Random::set_source([draw = draw] { return draw; });
        aircraft->refresh_serial_number();
        EXPECT_STREQ(aircraft->get_serial_number(), serial) << draw;
    }
    // The source is set on the class and not on the fixture, so the fixed draw has to be taken out
    // again before other tests run. The loop uses only non-fatal checks, so this line is reached
    // even when a serial is wrong.
    Random::set_source({});
}

TEST_F(CenturionTest, AcceptVisitsTheMembersInOrder)
{
    for (bool xp11 : {false, true}) {
        make(xp11);
        std::vector<std::string> names = accept_order();
        // The engine model's own parts follow its description; the loading's stations the configuration.
        const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
        // Stops here if the name is missing, since engine + 1 below would otherwise step past the
        // end.
        ASSERT_NE(engine, names.end());
        const auto pump = std::find(engine, names.end(), "VacuumPump");
        ASSERT_NE(pump, names.end());
        // Removes what lies strictly between the two names and keeps both, so they end up next to
        // each other as in the expected list. The search for the pump began at the engine, which
        // makes this a valid range. The pump iterator is invalid afterwards.
        names.erase(engine + 1, pump);
        std::vector<std::string> expected = {"AircraftConfiguration", "LoadStation",        "LoadStation",
                                             "LoadStation",           "LoadStation",        "AirspeedIndicator",
                                             "AltimeterIndicator",    "AltimeterIndicator", "VerticalSpeedIndicator",
                                             "AttitudeIndicator",     "AttitudeIndicator",  "RPMIndicator",
                                             "EGTIndicator",          "FuelFlowIndicator"};
        // The extra gauges of the newer edition come after the shared gauges and before the
        // battery, so they have to be added at this point and not at the end.
        if (xp11) {
            for (const char* name :
                 {"CHTIndicator", "OilPressureIndicator", "OilTemperatureIndicator", "MaxValueIndicator",
                  "FuelQuantityIndicator", "FuelQuantityIndicator", "Amperometer"}) {
                expected.emplace_back(name);
            }
        }
        for (const char* name :
             {"Battery", "Avionics", "AvionicsComponent", "AvionicsComponent", "AvionicsComponent", "AvionicsComponent",
              "AvionicsComponent", "AvionicsComponent", "Flaps", "PitchTrim", "LandingGear", "Tire", "Tire", "Tire",
              "GearWarningHorn", "BrakingSystem", "OxygenSystem"}) {
            expected.emplace_back(name);
        }
        if (xp11) {
            expected.emplace_back("PulseLights");
        }
        for (const char* name :
             {"PitotSystem", "TieDown", "TieDown", "TieDown", "HypoxiaEffect", "StaticElementsManager",
              "EnginePreHeater", "WinterizationKit", "EngineDescription", "VacuumPump"}) {
            expected.emplace_back(name);
        }
        if (xp11) {
            expected.emplace_back("ElectricStallWarning");
            expected.emplace_back("CustomSlider");
        }
        // Comparing whole lists catches a missing, doubled or misplaced member alike. The expected
        // list has 41 names for the older edition and 51 for the newer: seven gauges, the pulse
        // lights, the stall warning and the slider make the difference.
        EXPECT_EQ(names, expected) << (xp11 ? "V4" : "V3");
    }
}

TEST_F(CenturionTest, AvionicsComponentsInTheirOrder)
{
    make<CenturionV4>();
    // A visitor that reacts to avionics components alone. The using declaration keeps the other
    // visit overloads in sight, which the single override would otherwise hide.
    struct Components : ISystemVisitor {
        using ISystemVisitor::visit;
        void visit(AvionicsComponent& component) override { ids.push_back(component.id()); }
        std::vector<std::string> ids;
    } components;
    aircraft->accept(components);
    EXPECT_EQ(components.ids,
              (std::vector<std::string>{"system.avionics.gps1", "system.avionics.gps2", "system.avionics.adf1",
                                        "system.avionics.transponder", "system.avionics.marker",
                                        "system.avionics.autopilot"}));
}

TEST_F(CenturionTest, WalkAroundRunsWindowAndHotSpots)
{
    make<CenturionV4>();
    // Every call to run() ends its walkaround, so the modes can be tried one after another on the
    // same aircraft.
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 21u);
    EXPECT_EQ(run(WALKAROUND_LIGHTS_CHECK).size(), 6u);
    // Postflight: the pitot first, then the tail, right tie-down, right wheel, nose cover,
    // left wheel and left tie-down.
    std::vector<float> xs;
    for (const WalkAroundStation* station : run(WALKAROUND_POSTFLIGHT)) {
        xs.push_back(station->get_camera_position().x());
    }
    // Compares floats exactly, in order. That works because the expected numbers are literals that
    // must match the stored positions bit for bit, with no arithmetic in between.
    EXPECT_EQ(xs, (std::vector<float>{-2.513f, -0.339f, 4.642f, 2.319f, 0.447955f, -2.55f, -5.397f}));
    EXPECT_EQ(aircraft->get_walkaround().get_window_size().width(), 400u);
    EXPECT_EQ(aircraft->get_walkaround().get_window_size().height(), 580u);

    // The two cabin pages share their pose; the second numbers on from 7.
    const std::vector<WalkAroundStation*> preflight = run(WALKAROUND_PREFLIGHT);
    EXPECT_FLOAT_EQ(preflight[0]->get_camera_position().x(), preflight[1]->get_camera_position().x());
    EXPECT_EQ(preflight[0]->get_kneeboard_page().get_todo_start_counter(), 1);
    EXPECT_EQ(preflight[1]->get_kneeboard_page().get_todo_start_counter(), 7);
    EXPECT_FALSE(preflight[0]->has_hotspot());

    // 23 stations with a hot spot, then the towing camera.
    const std::list<Position3D*> spots = aircraft->get_walkaround().get_hotspot_positions_list();
    // A fatal check, because front() and back() of an empty list are undefined.
    ASSERT_EQ(spots.size(), 23u);
    EXPECT_FLOAT_EQ(spots.front()->x(), -1.65f);
    EXPECT_FLOAT_EQ(spots.back()->x(), -1.391f);
    const std::list<Position3D*> all = aircraft->get_hotspot_positions_list();
    // The aircraft's own list is the walkaround's 23 positions and one more, with the extra one at
    // the end.
    ASSERT_EQ(all.size(), 24u);
    EXPECT_FLOAT_EQ(all.back()->z(), -4.81f);
}

TEST_F(CenturionTest, LoadingStationsTanksAndEnvelope)
{
    // Differs from the fixture's 1000 and is set before make(), so that the envelope checks below
    // show the weight being taken from the host.
    sim.set_value(DataId::aircraft_weight_acf_m_empty, 1050.0);
    make<CenturionV3>();
    const WeightAndBalance& loading = aircraft->get_weight_and_balance();
    std::vector<std::string> names;
    float loaded = 0.0f;
    for (const auto& station : loading.load_stations()) {
        names.push_back(station->name());
        loaded += station->get_weight_kg();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Front Row", "Middle Row", "Rear Row", "Baggage"}));
    EXPECT_FLOAT_EQ(loading.load_stations()[0]->get_weight_kg(), 150.0f);
    // The sum equals the front row's 150 kg, so the other three stations add nothing by default.
    EXPECT_FLOAT_EQ(loaded, 150.0f);
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    EXPECT_FLOAT_EQ(loading.fuel_stations()[1]->get_max_quantity(FuelUnit::Kg), 122.46f);

    ASSERT_EQ(loading.cg_envelopes().size(), 1u);
    const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
    ASSERT_EQ(points.size(), 5u);
    // The first and the last envelope point both lie at the host's empty weight, 1050 kg here; the
    // points between them rise to 3000 and 3800 pounds.
    EXPECT_FLOAT_EQ(points[0].weight_kg, 1050.0f);
    EXPECT_NEAR(points[1].weight_lbs, 3000.0f, 0.01f);
    EXPECT_NEAR(points[2].arm_inches, 42.6f, 1e-3f);
    EXPECT_NEAR(points[3].weight_lbs, 3800.0f, 0.01f);
    EXPECT_NEAR(points[4].arm_inches, 53.0f, 1e-3f);
    EXPECT_FLOAT_EQ(points[4].weight_kg, 1050.0f);
}

TEST_F(CenturionTest, StateSavedLoadedIntoAFreshDefinitionSavesTheSame)
{
    for (bool xp11 : {false, true}) {
        SCOPED_TRACE(xp11 ? "V4" : "V3");
        // Lives outside the inner block because it carries the first definition's state over to
        // the second.
        DataContainer saved;
        {
            // As the manager does: the as-built state loads before the flight.
            Centurion& first = make(xp11);
            // Saving and at once reloading the untouched state has to come before on_enable() and
            // the updates, so that the flight starts from a loaded state.
            DataContainer built;
            first.save_state(built);
            first.load_state(built);
            first.on_enable();
            for (int i = 0; i < 10; ++i) {
                first.update(0.1f);
            }
            first.refresh_serial_number();
            // Takes the tie-downs away, so the saved state holds a known 0 for them, which the
            // check at the end looks for in the second save.
            first.get_static_elements().set_all_statics(false);
            first.save_state(saved);
            first.on_disable();
        }
        // A fresh one loads it, reads the host's switches in one frame and saves it again.
        Centurion& second = make(xp11);
        second.load_state(saved);
        second.on_enable();
        second.update(0.1f);
        DataContainer again;
        second.save_state(again);
        second.on_disable();
        // Both states go through their text form and a file, so the comparison covers the items as
        // they are written out and read back.
        ZYRTest::write_file(dir.path() + "/before.prf", saved.to_string());
        ZYRTest::write_file(dir.path() + "/after.prf", again.to_string());
        const std::map<std::string, std::string> before = ZYRTest::saved_items(dir.path() + "/before.prf");
        const std::map<std::string, std::string> after = ZYRTest::saved_items(dir.path() + "/after.prf");
        // Guards against an empty pass: two nearly empty maps would agree without proving
        // anything. The tolerance used next is 0.01 plus a ten-thousandth of the value, so a
        // stored 0 may move by 0.01 and a stored 100 by 0.02.
        EXPECT_GT(before.size(), 200u);
        // A tenth of a second of cooling leaves the temperatures a hair apart.
        ZYRTest::expect_items_kept(before, after,
                                   [](const std::string&, double value) { return 0.01 + std::fabs(value) * 1e-4; });
        // at() throws when the key is absent, so a missing item fails the test too.
        EXPECT_EQ(after.at("system.tiedown[2].enabled"), "0");
        EXPECT_EQ(after.at("aircraft.serialnumber"), before.at("aircraft.serialnumber"));
    }
}

// Cold and dark on the stand-in's engine rotation: battery charged, tanks full, parking brake set.
class CenturionEngineTest : public CenturionTest
{
protected:
    // Runs after the base fixture's constructor and before the test body, so these host values are
    // in place when make() builds the aircraft.
    CenturionEngineTest()
    {
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        // One tank on each side of the centre line, matching the tank count of 2 and the two fuel
        // masses below.
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {100, 100});
        sim.set_value(DataId::fuel_selector_left, 1);
        sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        sim.set_value(DataId::weather_rho, 1.225);
        sim.set_value(DataId::physics_rho_sea_level, 1.225);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {408});
        sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0});
        sim.set_value(DataId::operation_override_override_engines, 1);
    }
    // Frames as the host runs them: its battery follows the switch, the mixture lever the engine.
    void frames(float seconds)
    {
        // Thirty frames per simulated second, so frames(120.0f) runs about 3600 updates. The time
        // is a summed float, so the count may be off by a frame.
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            // Clears the roll moment before the update, so that what stands there afterwards
            // belongs to this frame and is not carried over from the last.
            sim.set_value(DataId::flightmodel_forces_l_plug_acf, 0.0);
            aircraft->update(dt);
            // Copied after the update, so a lever moved by the aircraft during this frame reaches
            // the engine in the next one.
            sim.set_value(DataId::flightmodel_engine_engn_mixt, 0,
                          sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0));
            // Rotation and clock move on last; the next update then sees the new engine speed
            // together with the new time.
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    }
    // Reads the tie-downs out of a freshly saved state. One remaining tie-down out of the three is
    // enough for true.
    bool tied_down() const
    {
        DataContainer state;
        aircraft->save_state(state);
        return state.get_bool("system.tiedown[0].enabled") || state.get_bool("system.tiedown[1].enabled") ||
            state.get_bool("system.tiedown[2].enabled");
    }
};

// The automatic start takes the covers, chocks and tie-downs away, hides the pre-heater and
// runs the engine.
TEST_F(CenturionEngineTest, AutostartFromColdAndDarkRemovesTheStaticsAndRunsTheEngine)
{
    Centurion& centurion = make<CenturionV4>();
    centurion.on_enable();
    // The pre-heater and the statics are put out on purpose, since their removal proves nothing
    // unless they were there.
    centurion.get_preheater().set_visible(true);
    centurion.get_static_elements().set_all_statics(true);
    frames(1.0f);
    // Confirms the starting point; without it the check after autostart() could pass on an
    // aircraft that had never been tied down.
    ASSERT_TRUE(tied_down());
    centurion.autostart();
    // No frame has run since autostart(), so the statics must be gone by the time that call
    // returns.
    EXPECT_FALSE(tied_down());
    EXPECT_FALSE(centurion.get_preheater().is_visible());
    // The start itself needs frames to proceed, so the engine is judged after two simulated
    // minutes.
    frames(120.0f);
    // Looks the cylinders up inside the engine model; the pointer is checked before it is used for
    // the engine speed.
    Cylinders* cylinders = SystemExtractor<Cylinders>(centurion.get_engine_model()).extract();
    ASSERT_NE(cylinders, nullptr);
    EXPECT_TRUE(centurion.get_engine_model().is_running());
    EXPECT_GT(cylinders->get_rpm(), 700.0f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    centurion.on_disable();
}

// The factor is roll moment divided by engine torque, sign included: a negative one rolls the
// aircraft the other way.
struct TorqueCase {
    bool xp11;
    int version;
    float factor;
};

class CenturionTorqueTest : public CenturionEngineTest, public ::testing::WithParamInterface<TorqueCase>
{};

// With the engine running, the roll moment each frame is the engine's torque times the factor;
// the propeller's own moments are 0 on this host.
TEST_P(CenturionTorqueTest, TheRunningEnginesTorqueRollsTheAircraftByItsFactor)
{
    const TorqueCase& c = GetParam();
    sim.set_sim_version(c.version);
    Centurion& centurion = make(c.xp11);
    centurion.on_enable();
    frames(1.0f);
    centurion.autostart();
    frames(90.0f);
    ASSERT_TRUE(centurion.get_engine_model().is_running());
    const float torque = sim.get_float(DataId::flightmodel_engine_engn_trq, 0);
    // The torque is a divisor below, so a value near 0 has to stop the test here.
    ASSERT_GT(std::fabs(torque), 1.0f);
    // One update is run by hand, outside frames(), so the moment is read right after it, before
    // another frame clears it.
    sim.set_value(DataId::flightmodel_forces_l_plug_acf, 0.0);
    centurion.update(1.0f / 30.0f);
    // The torque is read again after the update and not taken from the variable above, so that
    // moment and torque belong to the same frame.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_l_plug_acf) /
                    sim.get_float(DataId::flightmodel_engine_engn_trq, 0),
                c.factor, 1e-3f);
    centurion.on_disable();
}

// With a torque of 500 these cases would give roll moments of 200, 300 and -300. The older edition
// changes sign between versions 10999 and 11000.
INSTANTIATE_TEST_SUITE_P(Editions, CenturionTorqueTest,
                         ::testing::Values(TorqueCase{true, 11300, 0.4f}, TorqueCase{false, 10999, 0.6f},
                                           TorqueCase{false, 11000, -0.6f}),
                         [](const ::testing::TestParamInfo<TorqueCase>& info) {
                             return std::string(info.param.xp11 ? "V4" : "V3") + "Version" +
                                 std::to_string(info.param.version);
                         });

TEST_F(CenturionTest, WithoutTheProbeFileTheSoundSetIsLeftOutWithOneLine)
{
    Centurion& centurion = make<CenturionV4>();
    for (const EngineSound* sound : centurion.get_engine_sounds()) {
        EXPECT_EQ(sound, nullptr);
    }
    // Fatal, as the slider is dereferenced on the next line. It exists in the newer edition even
    // without a sound set and then reads 0.
    ASSERT_NE(centurion.get_fmod_sounds_slider(), nullptr);
    EXPECT_FLOAT_EQ(centurion.get_fmod_sounds_slider()->get_valueprovider_value(), 0.0f);
    centurion.update(0.1f);
    EXPECT_TRUE(sounds.named("T2101.wav").empty());
    // Pending lines have to be flushed before the capture is read, or the message could still be
    // waiting.
    Log::flush_pending();
    const std::string lines = logger.lines();
    const std::string line = "no engine sound set (" + dir.path() + "/sounds/engine/T2101.wav is missing)";
    EXPECT_NE(lines.find(line), std::string::npos) << lines;
    // First and last occurrence at the same place means the line appears once. Were it absent,
    // both searches would return npos and agree, so the check above is needed as well.
    EXPECT_EQ(lines.find(line), lines.rfind(line));
}

// The probe asks for a regular file: a FIFO or a device in its place is never opened,
// and no sound set is taken from it.
TEST_F(CenturionTest, AProbeThatIsNoRegularFileLeavesTheSoundSetOut)
{
    const std::string probe = dir.path() + "/sounds/engine/T2101.wav";
    // Opening a FIFO for reading normally blocks until a writer turns up, and there is none, so
    // code that opened the probe would hang the test here.
    ASSERT_EQ(::mkfifo(probe.c_str(), 0600), 0);
    Centurion& centurion = make<CenturionV4>();
    for (const EngineSound* sound : centurion.get_engine_sounds()) {
        EXPECT_EQ(sound, nullptr);
    }
    EXPECT_FLOAT_EQ(centurion.get_fmod_sounds_slider()->get_valueprovider_value(), 0.0f);
    Log::flush_pending();
    EXPECT_NE(logger.lines().find("no engine sound set (" + probe), std::string::npos) << logger.lines();
}

TEST_F(CenturionTest, WithTheProbeFileSixSoundsPlayInTheirViews)
{
    // The file has to be there before make(), because the slider and the sound pointers are
    // checked before any update.
    write_sound("engine/T2101.wav");
    Centurion& centurion = make<CenturionV4>();
    EXPECT_FLOAT_EQ(centurion.get_fmod_sounds_slider()->get_valueprovider_value(), 1.0f);
    for (const EngineSound* sound : centurion.get_engine_sounds()) {
        EXPECT_NE(sound, nullptr);
    }
    // The sounds load on their first update; the five files not shipped are logged, each once.
    sounds.loads = false;
    // Two updates, while the recorder must hold one entry per name below: a sound whose loading
    // failed is not tried again.
    centurion.update(0.1f);
    centurion.update(0.1f);
    for (const char* name : {"engine/T210startb.wav", "engine/T2101.wav", "engine/T2102.wav", "engine/xT210startb.wav",
                             "engine/xT2101.wav", "engine/xT2103.wav"}) {
        EXPECT_EQ(sounds.named(name).size(), 1u) << name;
        EXPECT_EQ(sounds.last(name).equalizer, EQUALIZER_ENGINE) << name;
    }
    Log::flush_pending();
    const std::string missing = "Sound " + dir.path() + "/sounds/engine/xT2103.wav could not be loaded";
    EXPECT_NE(logger.lines().find(missing), std::string::npos) << logger.lines();
    EXPECT_EQ(logger.lines().find(missing), logger.lines().rfind(missing));
}

TEST_F(CenturionTest, TheSoundSetShapesTheEngineEqualizerByHeadingAndRunningThrottle)
{
    write_sound("engine/T2101.wav");
    make<CenturionV4>();
    // A reference to the recorder's own equalizer, so the later queries work on the curves
    // registered by make().
    const ZYRTest::RecordingEqualizer& equalizer = sounds.engine;
    // Outside, by the camera's heading; in the cockpit the heading changes nothing.
    struct HeadingCase {
        float heading;
        float high;
        float volume;
    };
    for (const HeadingCase& c :
         {HeadingCase{180.0f, 4.0f, 2.0f}, HeadingCase{0.0f, 1.5f, 1.5f}, HeadingCase{-180.0f, 4.0f, 2.0f}}) {
        // No update runs between moving the camera and asking for the gain, so the curve has to
        // read the heading at the moment it is asked. The flag passed to gain() is true for the
        // outside views and false for the cockpit.
        camera.heading = c.heading;
        EXPECT_FLOAT_EQ(equalizer.gain(EQ_BAND_HIGH, true), c.high) << c.heading;
        EXPECT_FLOAT_EQ(equalizer.gain(EQ_BAND_VOLUME, true), c.volume) << c.heading;
        EXPECT_FLOAT_EQ(equalizer.gain(EQ_BAND_HIGH, false), 1.0f) << c.heading;
    }
    // In every view, mid 1 doubles at full throttle with the engine running.
    struct ThrottleCase {
        double throttle;
        int running;
        float gain;
    };
    // At a throttle of 0.75 the gain is still 1, so the rise to 2 lies wholly above that point.
    // The last case has full throttle with the engine stopped and must stay at 1.
    for (const ThrottleCase& c : {ThrottleCase{1.0, 1, 2.0f}, ThrottleCase{0.75, 1, 1.0f}, ThrottleCase{0.5, 1, 1.0f},
                                  ThrottleCase{1.0, 0, 1.0f}}) {
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.throttle);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, c.running);
        EXPECT_FLOAT_EQ(equalizer.gain(EQ_BAND_MID1, false), c.gain) << c.throttle << " " << c.running;
    }
}

TEST_F(CenturionTest, WithoutTheProbeFileTheEqualizerIsLeftAlone)
{
    make<CenturionV4>();
    EXPECT_TRUE(sounds.engine.curves.empty());
}

TEST_F(CenturionTest, TheOlderEditionHasNoSoundSet)
{
    // The probe file is present here, so a missing sound set comes from the edition and not from a
    // missing file.
    write_sound("engine/T2101.wav");
    Centurion& centurion = make<CenturionV3>();
    EXPECT_EQ(centurion.get_fmod_sounds_slider(), nullptr);
    for (const EngineSound* sound : centurion.get_engine_sounds()) {
        EXPECT_EQ(sound, nullptr);
    }
    centurion.update(0.1f);
    EXPECT_TRUE(sounds.named("T2101.wav").empty());
}

TEST_F(CenturionTest, EnginePartsTheEngineLacksBuildNothingOverThem)
{
    aircraft = std::make_unique<CenturionWithoutEngineParts>(sim);
    // By now the object is fully constructed, so lookups made during init() reach the overridden
    // engine_parts() and its stub.
    aircraft->init();
    Log::flush_pending();
    for (const char* part : {typeid(Cylinders).name(), typeid(CowlFlapsSystem).name(), typeid(NacellesCover).name(),
                             typeid(OilSystem).name()}) {
        // The line break at the end ties the match to the complete type name, so a longer name
        // that starts the same way does not count.
        const std::string line = std::string("SystemExtractor: Cannot find ") + part + "\n";
        EXPECT_NE(logger.lines().find(line), std::string::npos) << part;
        EXPECT_EQ(logger.lines().find(line), logger.lines().rfind(line)) << part;
    }
    // The same edition has this fix in the version tests; without the engine parts it must report
    // that it does not.
    EXPECT_FALSE(aircraft->has_engine_torque_roll_fix());
    // No nose cover nor oil station: 19 of the pre-flight run, 6 after the flight.
    EXPECT_EQ(run(WALKAROUND_PREFLIGHT).size(), 19u);
    EXPECT_EQ(run(WALKAROUND_POSTFLIGHT).size(), 6u);
    // Two fewer than the usual 23. The run lists shrink likewise: pre-flight from 21 to 19, and
    // post-flight from 7 to 6, as the oil station is not part of it.
    EXPECT_EQ(aircraft->get_walkaround().get_hotspot_positions_list().size(), 21u);
    // Every order runs over the members that exist.
    aircraft->on_enable();
    // There is no expectation on the results from here on; the test passes if these calls get
    // through with the parts absent.
    aircraft->update(0.1f);
    DataContainer state;
    aircraft->save_state(state);
    aircraft->load_state(state);
    ZYRTest::VisitOrder order;
    aircraft->accept(order);
    aircraft->on_disable();
}

TEST_F(CenturionTest, TheKneeboardFollowsTheStoredUnitsWhenEnabledAndStaysAfterwards)
{
    make<CenturionV4>();
    const char* const pounds = "Maximum Glide - 3800 pounds";
    const char* const kilograms = "Maximum Glide - 1700 Kg";
    EXPECT_TRUE(kneeboard_has(kilograms));
    // Kept for comparison after on_enable(): an equal count shows that the pages were replaced and
    // not added a second time.
    const std::size_t sections = aircraft->get_kneeboard().get_sections().size();
    // The settings file, read after the set-up, holds pounds.
    GeneralSettings::get_instance()->set_setting(imperialunits_on, true);
    // The moment at which the unit setting is taken over into the kneeboard. The set-up had
    // already built the pages in kilograms.
    aircraft->on_enable();
    EXPECT_TRUE(kneeboard_has(pounds));
    EXPECT_FALSE(kneeboard_has(kilograms));
    EXPECT_EQ(aircraft->get_kneeboard().get_sections().size(), sections);
    // A later change in the settings window leaves the book alone.
    GeneralSettings::get_instance()->set_setting(imperialunits_on, false);
    // An update gives the aircraft the chance to react to the changed setting; the pounds must
    // still be there after it.
    aircraft->update(0.1f);
    EXPECT_TRUE(kneeboard_has(pounds));
    aircraft->on_disable();
}

} // namespace
} // namespace ZYR
