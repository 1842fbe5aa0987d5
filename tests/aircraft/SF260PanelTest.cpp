/*
 * Builds a complete SF260 on a FakeSimAdapter and checks its panel, power supply, failures and
 * sounds. make() sets the plane notes that choose the variant, constructs and initialises the
 * aircraft, and sends a PanelParts visitor through it to collect pointers to the parts. Tests then
 * enable the aircraft, set switches or simulator values, and usually run frames() so that the
 * changes reach the parts before they are read. SF260SoundsTest adds a recording sound adapter to
 * the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "RecordingSounds.h"
#include "VisitOrder.h"
#include "aircraft/dastrel/SF260.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/Battery.h"
#include "avionics/CHTIndicator.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/KX165ANavCom.h"
#include "avionics/Lamp.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/SettingsId.h"

namespace ZYR {
namespace {

using XPlane::Dastrel::SF260;

// The panel parts a visit meets.
class PanelParts : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    // Overriding some overloads would hide the rest of the base class's visit() set; the
    // using-declaration above keeps them visible.
    void visit(Lamp& lamp) override { lamps.push_back(&lamp); }
    void visit(AttitudeIndicator& indicator) override { attitudes.push_back(&indicator); }
    void visit(KX165ANavCom& radio) override { navcoms.push_back(&radio); }
    void visit(AvionicsComponent& component) override { components.push_back(&component); }
    void visit(ManualIntDatarefSwitch& manual) override { switches.push_back(&manual); }
    // Six gauge types share one list through their PoweredIndicator base, because the breaker test
    // asks them just for is_powered().
    void visit(FuelPressureIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(FuelFlowIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(EGTIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(OilPressureIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(OilTemperatureIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(CHTIndicator& gauge) override { engine_gauges.push_back(&gauge); }
    void visit(FuelQuantityIndicator& gauge) override { fuel_gauges.push_back(&gauge); }
    void visit(FlapsIndicator& gauge) override { flaps = &gauge; }

    // Finds the GPS type selector by its dataref name, compared as text. Returns nullptr on the
    // G1000 panels, which do not have it.
    ManualIntDatarefSwitch* avionics_type() const
    {
        for (ManualIntDatarefSwitch* manual : switches) {
            if (std::string(manual->get_custom_dataref()) == "tavermond/zyr/avionics/gpstype") {
                return manual;
            }
        }
        return nullptr;
    }
    // Returns the first lamp with this index, or nullptr if the panel has none, so callers check
    // the result where the variant may lack the lamp. EachVariantFitsItsOwnPanel makes sure that
    // no index occurs twice.
    Lamp* lamp(unsigned index) const
    {
        for (Lamp* lamp : lamps) {
            if (lamp->get_index() == index) {
                return lamp;
            }
        }
        return nullptr;
    }
    AvionicsComponent* component(const std::string& name) const
    {
        for (AvionicsComponent* component : components) {
            if (name == component->name()) {
                return component;
            }
        }
        return nullptr;
    }

    // These pointers do not own anything. They stay valid as long as the aircraft that was
    // visited, so one kept from before a make() call must not be used after it.
    std::vector<Lamp*> lamps;
    std::vector<AttitudeIndicator*> attitudes;
    std::vector<KX165ANavCom*> navcoms;
    std::vector<AvionicsComponent*> components;
    std::vector<ManualIntDatarefSwitch*> switches;
    std::vector<PoweredIndicator*> engine_gauges;
    std::vector<FuelQuantityIndicator*> fuel_gauges;
    FlapsIndicator* flaps = nullptr;
};

class SF260PanelTest : public ::testing::Test
{
protected:
    SF260PanelTest()
    {
        // Drops settings left by an earlier test, before an aircraft can read them.
        GeneralSettings::destroy_instance();
        sim.set_files_adapter(&files);
        sim.set_sim_camera(&camera);
        // The simulator values are in place before make(), so the aircraft is built with one
        // engine, on the ground and with a charged battery.
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 181.0);
    }
    ~SF260PanelTest() override
    {
        // The aircraft goes first, while the settings still exist, and the log is flushed next, so
        // that messages from its destruction still reach the logger member.
        aircraft.reset();
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    SF260& make(const std::string& notes)
    {
        // The old aircraft is destroyed before the new one is built, so two never act on the same
        // sim. The notes have to be set before construction, since they choose the variant.
        aircraft.reset();
        sim.set_plane_notes(notes);
        aircraft = std::make_unique<SF260>(sim);
        aircraft->init();
        // Starts from an empty collection; otherwise pointers into the destroyed aircraft would
        // stay in the lists.
        parts = PanelParts();
        aircraft->accept(parts);
        return *aircraft;
    }
    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // The clock moves on before the update, so both agree on a step of 1/30 s: 15 frames
            // are half a second and 120 are four seconds.
            sim.advance_time(1.0 / 30.0);
            aircraft->update(1.0f / 30.0f);
        }
    }
    // Counts the visited parts by the type name that VisitOrder records. A kind that was not met
    // has no entry, and reading it with operator[] gives 0, which the tests use to check for
    // absence.
    std::map<std::string, int> kinds()
    {
        ZYRTest::VisitOrder order;
        aircraft->accept(order);
        std::map<std::string, int> counts;
        for (const std::string& name : order.names) {
            ++counts[name];
        }
        return counts;
    }
    std::string lit_annunciators() const
    {
        std::string lit;
        // Lamps the panel lacks are skipped. On the civil G1000 panel 34 is the standby battery
        // test light, so the result speaks for annunciators only on a military aircraft.
        for (unsigned index = 27; index <= 34; ++index) {
            const Lamp* lamp = parts.lamp(index);
            if (lamp != nullptr && lamp->is_running()) {
                lit += (lit.empty() ? "" : " ") + std::to_string(index);
            }
        }
        return lit;
    }

    // Declaration order matters: the logger, files and camera outlive sim, and sim outlives the
    // aircraft built on it.
    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    FakeSimAdapter sim;
    std::unique_ptr<SF260> aircraft;
    PanelParts parts;
};

TEST_F(SF260PanelTest, EachVariantFitsItsOwnPanel)
{
    struct Case {
        const char* notes;
        bool classic;
        bool military;
    };
    // Together the two sets cover 0 to 26 without overlap, 14 shared indexes and 13 classic ones,
    // so a classic civil panel has 27 lamps.
    const std::set<unsigned> common = {0, 1, 2, 3, 4, 5, 10, 13, 15, 16, 19, 22, 25, 26};
    const std::set<unsigned> classic_only = {6, 7, 8, 9, 11, 12, 14, 17, 18, 20, 21, 23, 24};
    // The two note texts act independently: G1000 replaces the classic panel and SF260D BAF adds
    // the military annunciators, giving four variants.
    for (const Case& c : {Case{"", true, false}, Case{"SF260D BAF", true, true}, Case{"G1000", false, false},
                          Case{"G1000 SF260D BAF", false, true}}) {
        SCOPED_TRACE(c.notes);
        SF260& sf260 = make(c.notes);
        std::map<std::string, int> count = kinds();
        // Used as a factor in the counts below: 2 * classic is 2 on the classic panel and 0 on the
        // G1000, and 1 + classic gives 2 and 1.
        const int classic = c.classic ? 1 : 0;
        EXPECT_EQ(count["KX165ANavCom"], 2 * classic);
        EXPECT_EQ(count["GTX330Transponder"], classic);
        EXPECT_EQ(count["KFC225Autopilot"], classic);
        EXPECT_EQ(count["HSI"], classic);
        EXPECT_EQ(count["GnsLightInterface"], classic);
        EXPECT_EQ(parts.avionics_type() != nullptr, c.classic);
        EXPECT_EQ(count["Gma340AudioPanel"], 1);
        EXPECT_EQ(count["KR87Adf"], 1);
        EXPECT_EQ(sf260.get_press_knobs().size(), c.classic ? 2u : 8u);
        EXPECT_EQ(sf260.get_drag_knobs().size(), c.classic ? 4u : 20u);

        // Gauges: the G1000 keeps the standby and panel ones and the fuel pressure.
        EXPECT_EQ(count["FuelPressureIndicator"], 1);
        for (const char* gauge :
             {"FuelFlowIndicator", "EGTIndicator", "OilPressureIndicator", "OilTemperatureIndicator", "CHTIndicator",
              "RPMIndicator", "VerticalSpeedIndicator", "Amperometer"}) {
            EXPECT_EQ(count[gauge], classic) << gauge;
        }
        EXPECT_EQ(count["FuelQuantityIndicator"], 4 * classic);
        EXPECT_EQ(count["AltimeterIndicator"], 1 + classic);
        // Stops the test on a wrong count, because front() on an empty vector is undefined.
        ASSERT_EQ(parts.attitudes.size(), c.classic ? 2u : 1u);
        // The attitude indicator that remains on the G1000 panel keeps number 1, although it is
        // the sole one there.
        EXPECT_EQ(parts.attitudes.front()->get_adi_number(), c.classic ? 0u : 1u);
        EXPECT_EQ(count["Phosphorus"], 1);

        std::set<unsigned> expected = common;
        if (c.classic) {
            expected.insert(classic_only.begin(), classic_only.end());
        } else {
            // The standby battery test light takes 34 on the civil G1000 panel and moves to 35 on
            // the military one, where 34 is the Pitot Off annunciator.
            expected.insert(c.military ? 35 : 34);
        }
        if (c.military) {
            for (unsigned index = 27; index <= 34; ++index) {
                expected.insert(index);
            }
        }
        std::set<unsigned> indexes;
        for (const Lamp* lamp : parts.lamps) {
            // insert() reports false for an index already present. The set alone would swallow a
            // duplicate and still equal the expected one.
            EXPECT_TRUE(indexes.insert(lamp->get_index()).second) << "lamp " << lamp->get_index() << " twice";
        }
        EXPECT_EQ(indexes, expected);
        if (!c.classic) {
            EXPECT_STREQ(parts.lamp(c.military ? 35 : 34)->name(), "Stdby Batt Test Light");
        }
        if (c.military) {
            EXPECT_STREQ(parts.lamp(34)->name(), "Pitot Off");
        }
    }
}

TEST_F(SF260PanelTest, TheAvionicsTypeChoosesTheGpsSlotAndHidesTheTransponderForTheGtn750)
{
    make("");
    ManualIntDatarefSwitch* type = parts.avionics_type();
    ASSERT_NE(type, nullptr);
    AvionicsComponent* gps = parts.component("GPS 1");
    ASSERT_NE(gps, nullptr);
    ASSERT_EQ(parts.navcoms.size(), 2u);
    KX165ANavCom* navcom1 = parts.navcoms.front();
    aircraft->on_enable();
    // A hidden transponder leaves its keys to the host.
    auto transponder_hidden = [this] {
        // Hidden means that both the press and the release of the key go on to the host.
        return sim.fire(CommandId::transponder_transponder_digit_1, ISimAdapter::COMMAND_BEGIN) ==
            ISimAdapter::COMMAND_CONTINUE_HOST &&
            sim.fire(CommandId::transponder_transponder_digit_1, ISimAdapter::COMMAND_END) ==
            ISimAdapter::COMMAND_CONTINUE_HOST;
    };
    struct Case {
        const char* name;
        int value;
        bool gps;
        bool hidden;
    };
    // The order of the rows matters, because each next() steps on from the row before and the last
    // one wraps round to Default G430. The values 2, 3, 5 and 0 show that a type's value is not
    // its position in the cycle.
    const Case cases[] = {{"RealityXP GTN650", 2, true, false},
                          {"RealityXP GTN750", 3, true, true},
                          {"No GPS", 5, false, false},
                          {"Default G430", 0, true, false}};
    for (const Case& c : cases) {
        type->next();
        // One frame carries the new type over to the visibility of the units.
        frames(1);
        EXPECT_STREQ(type->get_current_name(), c.name);
        EXPECT_EQ(type->get_current_value(), c.value);
        EXPECT_EQ(gps->is_visible(), c.gps) << c.name;
        // The GPS and the first nav/com share one slot, so exactly one of them is visible.
        EXPECT_EQ(navcom1->is_visible(), !c.gps) << c.name;
        EXPECT_EQ(transponder_hidden(), c.hidden) << c.name;
    }

    // A restored GTN 750 hides the transponder again.
    type->next();
    // From Default G430 the two steps pass the GTN 650 and end at the GTN 750, value 3.
    type->next();
    DataContainer state;
    aircraft->save_state(state);
    // The enabled aircraft is disabled before make() destroys it.
    aircraft->on_disable();
    make("");
    aircraft->on_enable();
    // The new aircraft starts with a visible transponder, so it must be the restored state that
    // hides it below, without a frame in between.
    EXPECT_FALSE(transponder_hidden());
    aircraft->load_state(state);
    // Looked up again because type still points into the aircraft that make() destroyed.
    EXPECT_EQ(parts.avionics_type()->get_current_value(), 3);
    EXPECT_TRUE(transponder_hidden());
    aircraft->on_disable();
}

TEST_F(SF260PanelTest, MilitaryAnnunciatorsFollowTheirRulesAndTheTestBreaker)
{
    SF260& sf260 = make("SF260D BAF");
    // 30 kg is above both low-fuel limits, so 30 stays dark until the test breaker lights it.
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 30.0);
    aircraft->on_enable();
    Battery& battery = *sf260.get_main_battery();
    battery.set_connected(true);
    battery.set_switch(false);
    frames(2);
    EXPECT_EQ(lit_annunciators(), "");

    // Battery on, engine stopped, avionics master and emergency battery off.
    battery.set_switch(true);
    // With the avionics master and the second battery both off, the avionics bus is dead, which
    // lights 27.
    sf260.get_avionics()->set_switch(false);
    sf260.get_second_battery()->set_switch(false);
    frames(2);
    // The same set that the rule tests expect for parked() readings.
    EXPECT_EQ(lit_annunciators(), "27 28 29 31 32 34");

    CircuitBreaker* test = sf260.get_breaker("warning_lights");
    ASSERT_NE(test, nullptr);
    EXPECT_FALSE(test->is_switch_on());
    // Closing the breaker is the lamp test: it adds 30 and 33 to the lamps already lit.
    test->set_switch(true);
    frames(2);
    EXPECT_EQ(lit_annunciators(), "27 28 29 30 31 32 33 34");
    // The pitot heat puts 34 out although the lamp test is still on.
    sim.set_value(DataId::cockpit2_ice_ice_pitot_heat_on_pilot, 1);
    frames(2);
    EXPECT_EQ(lit_annunciators(), "27 28 29 30 31 32 33");

    // The test breaker hangs on the battery: with it off, all is dark.
    battery.set_switch(false);
    frames(2);
    EXPECT_EQ(lit_annunciators(), "");
    aircraft->on_disable();
}

// With the engine and alternator running, "Low Volt" stays lit below an rpm of 1150 plus a draw
// modulo 100, drawn once when the aircraft is built.
TEST_F(SF260PanelTest, LowVoltGoesOutAboveTheRpmDrawnAtConstruction)
{
    // A running military aircraft; returns its "Low Volt" lamp.
    auto running = [this]() -> const Lamp* {
        SF260& sf260 = make("SF260D BAF");
        aircraft->on_enable();
        sf260.get_main_battery()->set_connected(true);
        sf260.get_main_battery()->set_switch(true);
        // With the generator switched on, the alternator can come on as soon as the engine counts
        // as running, which leaves the rpm to decide the lamp.
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 1);
        frames(2);
        // The engine counts as running from the start of its automatic start.
        aircraft->autostart();
        frames(2);
        // Valid until the next call, which builds a new aircraft. It is nullptr if the panel has
        // no lamp 28.
        return parts.lamp(28);
    };
    // The whole rpm under which the lamp is lit: lit half an rpm below it, dark half an rpm
    // above it and at every rpm up to 1300. Outside the range when the lamp never goes out.
    auto threshold = [this](const Lamp& low_volt) {
        // -1 means the lamp has not gone dark yet. If it never does, the result is -1.5, and if it
        // is dark from the start it is 1100; both lie outside 1150 to 1249.
        float dark_from = -1.0f;
        // The half-rpm steps avoid landing on the limit itself. For a limit of 1150 the lamp is
        // lit at 1149.5 and dark at 1150.5, and taking off 0.5 returns 1150.
        for (float rpm = 1100.5f; rpm < 1300.0f; rpm += 1.0f) {
            // The simulator value is in radians per second, hence rpm * 2 * pi / 60.
            sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, rpm * 2.0 * 3.14159265358979 / 60.0);
            // Asked directly after the rpm is set, with no frame in between.
            const bool lit = low_volt.is_running();
            if (!lit && dark_from < 0.0f) {
                dark_from = rpm;
            }
            // Once dark, the lamp has to stay dark for the rest of the sweep; this catches one
            // that comes back on.
            EXPECT_FALSE(lit && dark_from >= 0.0f) << "lit again at " << rpm << " rpm";
        }
        return dark_from - 0.5f;
    };

    // Draws of 100 and more show the modulo: 100 leaves 0 and gives 1150 again, and 12345 leaves
    // 45 and gives 1195.
    for (const auto& [draw, rpm] : std::vector<std::pair<unsigned, float>>{{0, 1150.0f},
                                                                           {1, 1151.0f},
                                                                           {99, 1249.0f},
                                                                           {100, 1150.0f},
                                                                           {12345, 1195.0f}}) {
        SCOPED_TRACE(draw);
        // Set before running() builds the aircraft, since the draw happens there. The init-capture
        // copies draw, because a structured binding cannot be captured by name in C++17.
        Random::set_source([draw = draw] { return draw; });
        const Lamp* low_volt = running();
        ASSERT_NE(low_volt, nullptr);
        EXPECT_EQ(threshold(*low_volt), rpm);
        // Fixed for the aircraft's life: later draws do not move it.
        Random::set_source([] { return 50u; });
        // A fresh draw of 50 would give 1200, which none of the rows expects, so a limit drawn
        // again would show.
        frames(15);
        EXPECT_EQ(threshold(*low_volt), rpm);
        // An empty source hands back to the shared generator, so the fixed draw does not reach
        // later aircraft or tests.
        Random::set_source({});
        aircraft->on_disable();
    }

    // The shared generator: every aircraft draws within 1150 to 1249, not all the same.
    std::set<float> drawn;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before construction, so every run of the test sees the same 40 draws.
        Random::seed(seed);
        const Lamp* low_volt = running();
        ASSERT_NE(low_volt, nullptr);
        const float rpm = threshold(*low_volt);
        EXPECT_GE(rpm, 1150.0f);
        EXPECT_LE(rpm, 1249.0f);
        drawn.insert(rpm);
        aircraft->on_disable();
    }
    // 40 draws over 100 possible limits will repeat some, so the test asks for more than 10
    // different ones and not for 40.
    EXPECT_GT(drawn.size(), 10u);
}

TEST_F(SF260PanelTest, FuelLowWatchesTheLeftMainOrEveryTankBySetting)
{
    SF260& sf260 = make("SF260D BAF");
    aircraft->on_enable();
    sf260.get_main_battery()->set_connected(true);
    sf260.get_main_battery()->set_switch(true);
    // 20 kg in the left main and nothing elsewhere: enough for the left main's own limit, too
    // little for the total.
    sim.set_array(DataId::flightmodel_weight_m_fuel, {20.0, 0.0, 0.0, 0.0});
    GeneralSettings& settings = *GeneralSettings::get_instance();
    frames(1);
    const Lamp* fuel_low = parts.lamp(30);
    ASSERT_NE(fuel_low, nullptr);
    // True watches the left main and false the total. The lamp follows the setting without another
    // frame.
    settings.set_setting(SettingsId::sf260_low_fuel_lamp_mode, true);
    EXPECT_FALSE(fuel_low->is_running());
    settings.set_setting(SettingsId::sf260_low_fuel_lamp_mode, false);
    EXPECT_TRUE(fuel_low->is_running());
    aircraft->on_disable();
}

TEST_F(SF260PanelTest, TheEngineInstrumentsBreakerFeedsTheEngineGaugesAndTheBatteryTheFlapsGauge)
{
    SF260& sf260 = make("");
    aircraft->on_enable();
    Battery& battery = *sf260.get_main_battery();
    battery.set_connected(true);
    battery.set_switch(true);
    // The fuel gauges are judged by a value above 0, so the tanks need fuel, or a powered gauge
    // would look dead.
    sim.set_array(DataId::cockpit2_fuel_fuel_quantity, {20.0, 20.0, 20.0, 20.0});
    frames(2);
    // Fixes the counts behind the 10 expected below, 6 engine gauges and 4 fuel gauges, so that an
    // empty list cannot pass for a dead one.
    ASSERT_EQ(parts.engine_gauges.size(), 6u);
    ASSERT_EQ(parts.fuel_gauges.size(), 4u);
    auto powered = [this] {
        int count = 0;
        for (const PoweredIndicator* gauge : parts.engine_gauges) {
            count += gauge->is_powered() ? 1 : 0;
        }
        for (const FuelQuantityIndicator* gauge : parts.fuel_gauges) {
            count += gauge->get_real_value() > 0.0f ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(powered(), 10);
    sf260.get_breaker("engine_instruments")->set_switch(false);
    frames(2);
    EXPECT_EQ(powered(), 0);
    ASSERT_NE(parts.flaps, nullptr);
    // The flaps gauge hangs on the battery and keeps its power while the breaker is off.
    EXPECT_TRUE(parts.flaps->is_powered());

    battery.set_switch(false);
    // Four seconds give the needle time to sink to its unpowered position at -10.
    frames(120);
    EXPECT_FALSE(parts.flaps->is_powered());
    EXPECT_NEAR(parts.flaps->get_value(), -10.0f, 1e-3);
    aircraft->on_disable();
}

TEST_F(SF260PanelTest, TheCompassBreakerSlavesTheHostGyroOnTheClassicPanelOnly)
{
    for (const char* notes : {"", "G1000"}) {
        SCOPED_TRACE(notes);
        // -1 is a marker that the classic panel overwrites with 1 or 0. If it is still there
        // afterwards, the aircraft has left the host's gyro alone, as expected with the G1000.
        sim.set_value(DataId::cockpit_gyros_gyr_free_slaved, 0, -1.0);
        SF260& sf260 = make(notes);
        aircraft->on_enable();
        sf260.get_main_battery()->set_connected(true);
        sf260.get_main_battery()->set_switch(true);
        frames(1);
        const bool classic = !sf260.is_g1000();
        EXPECT_EQ(sim.value(DataId::cockpit_gyros_gyr_free_slaved, 0), classic ? 1.0 : -1.0);
        // The G1000 aircraft has this breaker too, but opening it must not touch the host value.
        sf260.get_breaker("compass")->set_switch(false);
        frames(1);
        EXPECT_EQ(sim.value(DataId::cockpit_gyros_gyr_free_slaved, 0), classic ? 0.0 : -1.0);
        aircraft->on_disable();
    }
}

// A draw of 0 fails every overvoltage failure at the alternator's start with the avionics on.
TEST_F(SF260PanelTest, AnAlternatorStartWithTheAvionicsOnFailsTheUnitsThatCarryAnOvervoltageFailure)
{
    // failing lists the units that must have failed after the alternator's start, spared those
    // that must be present and still work.
    struct Case {
        const char* notes;
        std::vector<std::string> failing;
        std::vector<std::string> spared;
    };
    const Case cases[] = {
        {"",
         {"gps1", "navcom2", "transponder", "autopilot", "adf1"},
         // Hidden behind the GPS, the first nav/com does not run.
         {"navcom1"}},
        {"G1000", {"adf1"}, {"g1000", "transponder", "autopilot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        SF260& sf260 = make(c.notes);
        aircraft->on_enable();
        sf260.get_main_battery()->set_connected(true);
        sf260.get_main_battery()->set_switch(true);
        sf260.get_avionics()->set_switch(true);
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 1.0);
        frames(3);
        // Set just before the engine start, so that the zero draws do not affect the aircraft's
        // construction or its first frames.
        Random::set_source([] { return 0u; });
        // The engine counts as running from the start of its automatic start: the alternator comes on.
        aircraft->autostart();
        frames(2);
        Random::set_source({});
        DataContainer state;
        // The failure flags are read from the saved state, under one key for each unit.
        aircraft->save_state(state);
        for (const std::string& unit : c.failing) {
            EXPECT_TRUE(state.get_bool(("system.avionics." + unit + ".isfailing").c_str())) << unit;
        }
        for (const std::string& unit : c.spared) {
            const std::string key = "system.avionics." + unit + ".isfailing";
            // Checked first, because a misspelt or absent unit could otherwise pass as one that is
            // not failing.
            EXPECT_TRUE(state.has_key(key.c_str())) << unit;
            EXPECT_FALSE(state.get_bool(key.c_str())) << unit;
        }
        aircraft->on_disable();
    }
}

class SF260SoundsTest : public SF260PanelTest
{
protected:
    SF260SoundsTest()
    {
        // Set here, before a test calls make(), so that the aircraft finds the sound adapter when
        // it is built.
        sim.set_sound_adapter(&sounds);
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 1.0);
    }
    // The aircraft lets go of the equalizers before they go.
    ~SF260SoundsTest() override { aircraft.reset(); }

    // The engine layers playing now, by file; the two slaps share one file.
    std::multiset<std::string> playing_layers() const
    {
        // A multiset, so that the two propeller slaps count as two entries under one file name.
        std::multiset<std::string> playing;
        for (const auto& record : sounds.records) {
            const std::string& path = record->path;
            const bool layer = path.find("/engine/") != std::string::npos ||
                path.find("propeller_slap_hispeed.wav") != std::string::npos;
            // Records of deleted sounds stay in the list, so both flags are needed to tell what is
            // heard now.
            if (layer && record->playing && !record->deleted) {
                playing.insert(path.substr(path.find_last_of('/') + 1));
            }
        }
        return playing;
    }
    // Sets the engine speed and the view, then runs 40 frames, about 1.3 s, so that the layers can
    // settle before they are read.
    void run_at(float rpm, bool outside)
    {
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, rpm / 60.0 * 2.0 * 3.14159265359);
        sim.set_value(DataId::graphics_view_view_is_external, outside ? 1 : 0);
        frames(40);
    }

    // A member of the derived class, so it is gone before the base destructor runs. That is why
    // the destructor above resets the aircraft, and the base class then finds an empty pointer.
    ZYRTest::RecordingSoundAdapter sounds;
};

TEST_F(SF260SoundsTest, EngineLayersCrossfadeByRpmAndView)
{
    make("");
    aircraft->on_enable();
    struct Case {
        float rpm;
        bool outside;
        std::multiset<std::string> playing;
    };
    // At 1000 rpm the view makes no difference. At 2600 rpm two layers overlap inside, and the
    // outside view adds the external layer, the exhaust and both slaps.
    const Case cases[] = {
        {1000.0f, false, {"engine-2b.wav"}},
        {1000.0f, true, {"engine-2b.wav"}},
        {2600.0f, false, {"engine-5b.wav", "engine-6b.wav"}},
        {2600.0f,
         true,
         {"engine-5b.wav", "engine-6b.wav", "engine-6x.wav", "exhaust.wav", "propeller_slap_hispeed.wav",
          "propeller_slap_hispeed.wav"}},
    };
    for (const Case& c : cases) {
        run_at(c.rpm, c.outside);
        EXPECT_EQ(playing_layers(), c.playing) << c.rpm << (c.outside ? " outside" : " inside");
    }
    // Both layers share the power curve: their gains stand as their rpm curves, 0.6 to 1.2.
    EXPECT_NEAR(sounds.last("engine-5b.wav").gain / sounds.last("engine-6b.wav").gain, 0.5f, 1e-3);
    aircraft->on_disable();
}

TEST_F(SF260SoundsTest, MissingRecordingsAreLoggedOnceAndStaySilent)
{
    // Set before make(), so that the loads made during construction fail as well.
    sounds.loads = false;
    make("SF260D BAF");
    aircraft->on_enable();
    run_at(2600.0f, true);
    aircraft->on_disable();
    // The second enable and run give a failed file another chance to be reported; the count below
    // has to stay at 1.
    aircraft->on_enable();
    run_at(2600.0f, true);
    const std::string folder = std::string(ZYR_SOURCE_DIR) + "/data/sounds/";
    // The slap file serves two layers and still has to be logged once.
    for (const char* file : {"engine/engine-1b.wav", "propeller_slap_hispeed.wav", "belly_landing.wav",
                             "fuselage-whistle.wav", "engine-wind.wav"}) {
        EXPECT_EQ(logger.count("Sound " + folder + file + " could not be loaded"), 1) << file;
    }
    aircraft->on_disable();
}

} // namespace
} // namespace ZYR
