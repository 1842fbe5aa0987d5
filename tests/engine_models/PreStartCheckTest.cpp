/*
 * Checks what stops an autostart by handing an EngineBeforeStartVisitor to hand-built parts and
 * comparing its messages word for word. beginVisit adds the fuel finding, each accepted part adds
 * its own, and messages keep the order of the visits, so the order of calls in a test is part of
 * what it expects. The second fixture puts the same visitor behind AircraftConfigurationAutostart,
 * which gathers its findings from one walk of the aircraft and uses them to allow the start or
 * fill the alert box. The sim values are shared state: a test sets them before the visit that
 * reads them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../engine/BenchEngine.h"
#include "GraphicsFakes.h"
#include "RightEngine.h"
#include "TestAircraft.h"
#include "aircraft/AircraftConfigurationAutostart.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "avionics/Battery.h"
#include "core/LambdaValueUpdater.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "engine_models/EngineBeforeStartVisitor.h"

namespace ZYR::EngineTest {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using Reasons = std::vector<std::string>;

// An aircraft whose walk meets the parts the test gives, with the pre-start limits it sets.
class CheckedAircraft : public Testing::TestAircraft
{
public:
    using TestAircraft::TestAircraft;
    // The base aircraft's parts are met first, then those of the test, so messages from the test's
    // parts come last.
    void accept(ISystemVisitor& visitor) override
    {
        TestAircraft::accept(visitor);
        for (auto& visit : visits)
            visit(visitor);
    }
    void configure_autostart_visitor(EngineBeforeStartVisitor& visitor) override
    {
        // With the default of 0 V the fixture's 24 V bus is above the limit, so a test has to
        // raise min_volts to see the voltage finding.
        visitor.set_min_batt_volt(min_volts);
        ++walks;
    }
    void autostart() override { ++autostarts; }

    // Run in the order they were added, which also orders their messages. The tests store lambdas
    // that refer to their own local parts, so a walk has to take place while the test body is
    // still running.
    std::vector<std::function<void(ISystemVisitor&)>> visits;
    float min_volts = 0.0f;
    int walks = 0;
    int autostarts = 0;
};

class PreStartCheckTest : public BenchFixture
{
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        // Only the tanks within this count are looked at, whatever the length of the fuel array.
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24});
        sim.set_array(DataId::cockpit2_electrical_bus_volts, {24});
    }
    // The 500 matches the 500 Wh charge set in SetUp, so the battery starts full; a charge of 225
    // Wh would be the 45% of the low-power message.
    Battery battery{sim, 0, 500};
};

TEST_F(PreStartCheckTest, FuelInTheTanksMustExceedOneKilogram)
{
    struct Case {
        int tanks;
        std::vector<double> kg;
        bool empty;
    };
    // The tanks are judged one by one, not by their sum: 1 + 1 kg is still empty, while a single
    // tank with 1.01 kg is enough. Fuel outside the tank count is ignored, as with no tanks and 50
    // kg, or with one tank when the 50 kg sit in the second.
    for (const Case& c :
         {Case{2, {1, 1}, true}, Case{2, {0, 1.01}, false}, Case{0, {50}, true}, Case{1, {0, 50}, true}}) {
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, c.tanks);
        sim.set_array(DataId::flightmodel_weight_m_fuel, c.kg);
        // Messages pile up in a visitor, so each case needs a new one.
        EngineBeforeStartVisitor visitor(sim);
        // No part is visited here: beginVisit alone gives the fuel finding.
        visitor.beginVisit();
        EXPECT_EQ(visitor.get_messages(), c.empty ? Reasons{"Fuel tanks are empty;"} : Reasons{}) << c.tanks;
        EXPECT_EQ(visitor.failures_reported(), c.empty);
        EXPECT_EQ(visitor.can_start(), !c.empty);
    }
}

TEST_F(PreStartCheckTest, BatteryChecksTakeTheFirstMatchAndTheVoltageOnlyBeforeAnyFailure)
{
    struct Case {
        const char* name;
        float battery_v;
        float bus_v;
        float charge_wh;
        bool connected;
        bool tank_finding_first;
        const char* reason;
    };
    const char* voltage =
        "The bus voltage is lower than 23V. Check maintenance report to recharge the batteries or use external power.";
    const char* low = "The battery is relatively low on power (less than 45%);";
    // The bus is judged, not the battery: 22 V behind a 24 V bus passes. The weak battery is also
    // disconnected and at 100 of 500 Wh, yet only the voltage is reported, so that check comes
    // first. An earlier tank finding switches it off, and the same charge, 20%, then gives the
    // low-power text. The last case is just under the limit: 224 / 500 = 44.8%.
    for (const Case& c :
         {Case{"external power", 22, 24, 500, true, false, nullptr},
          Case{"external power, disconnected", 22, 24, 500, false, false, "The battery is disconnected;"},
          Case{"weak", 22, 22, 100, false, false, voltage},
          Case{"weak after a tank finding", 22, 22, 100, true, true, low},
          Case{"low charge", 24, 24, 224, true, false, low}}) {
        SCOPED_TRACE(c.name);
        sim.set_value(DataId::cockpit2_electrical_battery_voltage_actual_volts, 0, c.battery_v);
        sim.set_value(DataId::cockpit2_electrical_bus_volts, 0, c.bus_v);
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, c.charge_wh);
        sim.set_array(DataId::flightmodel_weight_m_fuel, {c.tank_finding_first ? 0.0 : 50.0, 0});
        battery.set_connected(c.connected);
        EngineBeforeStartVisitor visitor(sim);
        visitor.set_min_batt_volt(23);
        // Has to come before the battery: the fuel finding must already be there for the voltage
        // check to be skipped.
        visitor.beginVisit();
        battery.accept(visitor);
        Reasons expected;
        if (c.tank_finding_first)
            expected.push_back("Fuel tanks are empty;");
        if (c.reason != nullptr)
            expected.push_back(c.reason);
        EXPECT_EQ(visitor.get_messages(), expected);
    }
}

TEST_F(PreStartCheckTest, AnOverheatedStarterIsReportedAsSuchEvenWhenItAlsoFails)
{
    sim.set_value(DataId::operation_override_override_engines, 1);
    // Index 1 appears in the message as starter #2; messages count from one.
    Starter starter(sim, 1);
    CoreTest::FixedFailure broken("broken");
    starter.add_failure(broken);
    EngineBeforeStartVisitor visitor(sim);
    starter.update(0.1f);
    // The first visitor meets the starter before the failure is switched on and must stay without
    // messages.
    starter.accept(visitor);
    broken.failing = true;
    // One step with this updater leaves the starter overheated.
    LambdaValueUpdater heating([](float) { return -0.01; });
    starter.set_speed_updater(heating);
    starter.update(0.1f);
    // Makes sure the starter has both conditions; without the failure the test would not show that
    // the overheating text wins.
    ASSERT_TRUE(starter.is_failing());
    EngineBeforeStartVisitor failing_only(sim);
    starter.accept(failing_only);
    EXPECT_EQ(visitor.get_messages(), Reasons{});
    EXPECT_EQ(failing_only.get_messages(), Reasons{"Starter #2 is still overheated. Let it cool down;"});
}

TEST_F(PreStartCheckTest, AFailedElectricPumpIsNamedByItsNumberWhateverItsKind)
{
    RatioProvider power;
    // One supply at full ratio feeds both pumps, so neither is without power when it is visited.
    power.set_ratio(1.0f);
    MixtureHandle mixture(0, sim);
    FuelPump single(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    DualSpeedFuelPump dual(1, mixture, power, sim);
    // Both pumps share this one failure and differ only in kind and index, so the two messages may
    // differ only in their number.
    CoreTest::FixedFailure broken("broken");
    broken.failing = true;
    single.add_failure(broken);
    dual.add_failure(broken);
    single.update(0.1f);
    dual.update(0.1f);
    EngineBeforeStartVisitor visitor(sim);
    single.accept(visitor);
    dual.accept(visitor);
    EXPECT_EQ(visitor.get_messages(),
              (Reasons{"The electric pump #1 is experiencing a major failure;",
                       "The electric pump #2 is experiencing a major failure;"}));
}

TEST_F(PreStartCheckTest, TiedownsChocksAndTurbineTemperatureEachGiveAFailure)
{
    TieDown tiedown(sim, 0, 1, 1);
    Tire tire(sim, TireType{}, DATAID_NONE, 0, true);
    tiedown.set_enabled(true);
    tire.set_chock_visible(true);
    EngineBeforeStartVisitor visitor(sim);
    tiedown.accept(visitor);
    tire.accept(visitor);
    // The ITT check is called directly, without a part to visit.
    visitor.check_itt(0, 500); // no limit set: no finding
    // The limit itself still passes: 100 against 100 gives nothing, 101 is reported. Index 1
    // becomes engine #2 in the text.
    visitor.set_max_itt_c(100);
    visitor.check_itt(0, 100);
    visitor.check_itt(1, 101);
    EXPECT_EQ(visitor.get_messages(),
              (Reasons{"A tiedown is still set;", "A chock is still set;",
                       "Engine #2 ITT is too high to prevent a hot start"}));
    EXPECT_TRUE(visitor.failures_reported());
}

TEST_F(PreStartCheckTest, ATwinChecksEachEngineOnceWithItsOwnStartingBehaviour)
{
    BenchEngine left(sim, false);
    RightEngine right(sim);
    Cylinders& right_cylinders = right.cylinders;
    StartingBehavior& right_start = right.start;
    // Both engines take their head temperature targets from the left one. It is declared first and
    // therefore destroyed last, so the targets outlive the right engine.
    right_cylinders.set_cht_algorithm(left.cht_targets);
    // Both stood out in the cold: their heads cool while stopped.
    LambdaValueUpdater cooling([](float) { return -30.0; });
    left.cylinders.add_cht_engineoff_updater(cooling);
    right_cylinders.add_cht_engineoff_updater(cooling);
    warm_up(left.cylinders);
    warm_up(right_cylinders);
    // Guards the setup: heads that had stayed warm would give no cold-engine message, and the
    // failure would seem to lie in the visitor.
    ASSERT_LT(left.cylinders.get_cht_c(), 5.0f);
    ASSERT_LT(right_cylinders.get_cht_c(), 5.0f);

    EngineBeforeStartVisitor visitor(sim);
    // Each engine offers two parts, its cylinders and its starting behaviour, but must add just
    // one message. Each starting behaviour follows its own cylinders, so a mix-up between the
    // engines would show in the numbers.
    for (auto* engine : {&left.cylinders, &right_cylinders}) {
        engine->accept(visitor);
        (engine == &left.cylinders ? left.start : right_start).accept(visitor);
    }
    EXPECT_EQ(visitor.get_messages(),
              (Reasons{"Engine #1 is too cold for a safe start. You should pre-heat it using the preheater;",
                       "Engine #2 is too cold for a safe start. You should pre-heat it using the preheater;"}));
}

// Adds a mocked graphics adapter, so that the alert box can be opened and drawn without a real
// window. Drawn texts end up in the drawn list in drawing order; their colours and positions are
// dropped.
class AutostartFrontEndTest : public PreStartCheckTest
{
protected:
    void SetUp() override
    {
        PreStartCheckTest::SetUp();
        // Has to be in place before a front end shows its message, since that is when the window
        // is requested.
        sim.set_graphics_adapter(&graphics);
        ON_CALL(graphics, draw_string(_, _, _, _, _))
            .WillByDefault([this](const char* text, const Color&, int, int, int) { drawn.emplace_back(text); });
    }
    // The host window the box asks for, kept so that its drawing can be run.
    NiceMock<ZYRTest::MockWindow>* expect_box(unsigned height)
    {
        auto* window = new NiceMock<ZYRTest::MockWindow>();
        // Expects exactly one window, 800 wide and of the given height; a second request fails the
        // test. Call this before show_alert_message, as gmock needs expectations set before the
        // call they cover.
        EXPECT_CALL(graphics, new_window(_, 800u, height)).WillOnce(::testing::Return(window));
        ON_CALL(*window, on_draw(_)).WillByDefault([this](IWindow::DrawFunction draw) { draw_box = draw; });
        return window;
    }
    NiceMock<ZYRTest::MockGraphicsAdapter> graphics;
    // Empty until the window is given its draw function, which is why the tests assert it before
    // calling it.
    IWindow::DrawFunction draw_box;
    std::vector<std::string> drawn;
    CheckedAircraft aircraft{sim};
};

TEST_F(AutostartFrontEndTest, AnEngineAlreadyTurningIsListedWithoutTheFailureHeading)
{
    BenchEngine engine(sim, false);
    warm_up(engine.cylinders);
    // The engine is warmed up stopped and then again at 501 rpm, so the running state is the one
    // thing left to report.
    set_rpm(501);
    warm_up(engine.cylinders);
    aircraft.visits.push_back([&](ISystemVisitor& v) { engine.cylinders.accept(v); });
    AircraftConfigurationAutostart front(sim, aircraft);
    // A running engine blocks the start without counting as a failure, so can_autostart and
    // failures_reported are separate answers. The heading depends on the second.
    EXPECT_FALSE(front.can_autostart());
    EXPECT_FALSE(front.get_visitor().failures_reported());
    front.autostart();
    EXPECT_EQ(aircraft.autostarts, 0);

    expect_box(95);
    front.show_alert_message();
    ASSERT_TRUE(draw_box);
    draw_box();
    EXPECT_EQ(drawn, (std::vector<std::string>{"- Engine #1 is already running;", "Understood"}));
}

TEST_F(AutostartFrontEndTest, ThreeReasonsMakeAnEightHundredByHundredTwentyFiveBoxUnderTheHeading)
{
    sim.set_array(DataId::flightmodel_weight_m_fuel, {0, 0});
    // 100 of 500 Wh is 20%, well under the 45% limit.
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 100);
    Tire tire(sim, TireType{}, DATAID_NONE, 0, true);
    tire.set_chock_visible(true);
    aircraft.visits.push_back([&](ISystemVisitor& v) { battery.accept(v); });
    aircraft.visits.push_back([&](ISystemVisitor& v) { tire.accept(v); });
    // Set before the box is shown; the window is then expected to be told to support VR.
    sim.set_value(DataId::graphics_vr_enabled, 1);
    AircraftConfigurationAutostart front(sim, aircraft);
    auto* window = expect_box(125);
    EXPECT_CALL(*window, set_support_vr(true));
    front.show_alert_message();
    ASSERT_TRUE(draw_box);
    draw_box();
    // The fuel finding leads, then the battery and the chock in the order their visits were added.
    // The button's text is drawn last.
    EXPECT_EQ(
        drawn,
        (std::vector<std::string>{
            "The autostart procedure cannot proceed. Check the tech report because:", "- Fuel tanks are empty;",
            "- The battery is relatively low on power (less than 45%);", "- A chock is still set;", "Understood"}));
}

TEST_F(AutostartFrontEndTest, TheAircraftIsWalkedOnceAndStartedOnlyWhenNothingWasFound)
{
    Tire tire(sim, TireType{}, DATAID_NONE, 0, true);
    tire.set_chock_visible(false);
    aircraft.visits.push_back([&](ISystemVisitor& v) { tire.accept(v); });
    AircraftConfigurationAutostart front(sim, aircraft);
    EXPECT_TRUE(front.can_autostart()) << ::testing::PrintToString(front.get_visitor().get_messages());
    // The chock appears after the walk, so this front end must not notice it: both its answer and
    // its autostart keep to the first findings.
    tire.set_chock_visible(true);
    EXPECT_TRUE(front.can_autostart()) << "a snapshot";
    front.autostart();
    // Two questions and one start together cost a single walk.
    EXPECT_EQ(aircraft.walks, 1);
    EXPECT_EQ(aircraft.autostarts, 1);

    // A new front end walks the aircraft again and meets the chock. The start count stays at 1
    // because its autostart does nothing.
    AircraftConfigurationAutostart again(sim, aircraft);
    EXPECT_FALSE(again.can_autostart());
    again.autostart();
    EXPECT_EQ(aircraft.autostarts, 1);
}

} // namespace
} // namespace ZYR::EngineTest
