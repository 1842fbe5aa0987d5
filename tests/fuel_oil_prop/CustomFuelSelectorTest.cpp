/*
 * Checks how a fuel selector turns commands and set positions into tank flags, a fuel ratio,
 * messages and saved state, and how a pump tip reacts to its moves. The tests move the selector,
 * then call update, which settles the position and writes the tank flags to the simulated sim. Two
 * clocks are involved: the sim's elapsed time ends holds and messages, while the step passed to
 * update drives the gradual movement. A test that needs a delay must therefore set the elapsed
 * time itself.
 */
#include <cstring>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/EngineConfiguration.h"
#include "core/RatioProvider.h"
#include "engine/IMixtureDataProvider.h"
#include "fuel_oil_prop/CustomFuelSelector.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelectorPumpTip.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class CustomFuelSelectorTest : public EngineFixture
{
protected:
    // Position 0 feeds from tank 0, position 1 from both tanks and position 2 from tank 1. The
    // order of these calls sets the position numbers that the tests rely on.
    CustomFuelSelectorTest()
        : selector(sim, 0)
    {
        selector.push_tank_index(0, "LEFT");
        selector.push_tank_indexes({0, 1}, "BOTH");
        selector.push_tank_index(1, "RIGHT");
    }
    // The buffer starts empty, so a selector with nothing to say gives an empty string.
    std::string message() const
    {
        char buffer[256] = "";
        selector.get_message(buffer);
        return buffer;
    }
    CustomFuelSelector selector;
};

} // namespace

// Command names count from 0 and descriptions from 1: the third position of selector 0 ends in
// _0_2 but is described as #1 position #3. The selector with index 3 publishes through the
// custom_fuel_selector_2 commands, yet its texts still carry its own number, 3 in the name and #4
// in the description.
TEST_F(CustomFuelSelectorTest, PublishesItsCommandsUnderTheFirstOrSecondNumbers)
{
    EXPECT_EQ(sim.published_name(CommandId::custom_fuel_selector_1_next), "tavermond/zyr/fuelselector/next_0");
    EXPECT_EQ(sim.published_description(CommandId::custom_fuel_selector_1_next),
              "Move the fuel selector #1 to the next position");
    EXPECT_EQ(sim.published_name(CommandId::custom_fuel_selector_1_position_2),
              "tavermond/zyr/fuelselector/set_position_0_2");
    EXPECT_EQ(sim.published_description(CommandId::custom_fuel_selector_1_position_2),
              "Select fuel selector #1 position #3");
    CustomFuelSelector other(sim, 3);
    EXPECT_EQ(sim.published_name(CommandId::custom_fuel_selector_2_shutoff_on),
              "tavermond/zyr/fuelselector/shutoff_on_3");
    EXPECT_EQ(sim.published_description(CommandId::custom_fuel_selector_2_shutoff_toggle),
              "Toggle the fuel shutoff #4");
}

TEST_F(CustomFuelSelectorTest, StepBackFromTheFirstWrapsAndSettlesAtOnceWithOneClick)
{
    sim.set_elapsed_time(10.0);
    selector.update(0.05f);
    EXPECT_EQ(sim.fire(CommandId::fuel_fuel_tank_selector_lft_one, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    // Until the next update the raw position stays at -1, while the integer position is already
    // wrapped over the three positions: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(selector.get_selector_position(), -1.0f);
    EXPECT_EQ(selector.get_integer_position(), 2);
    selector.update(0.05f);
    EXPECT_FLOAT_EQ(selector.get_selector_position(), 2.0f);
    EXPECT_EQ(message(), "Tank selector switched to RIGHT");
    EXPECT_EQ(sim.value(DataId::cockpit2_fuel_fuel_tank_pump_on, 1), 1);
    EXPECT_EQ(sim.value(DataId::cockpit2_fuel_fuel_tank_pump_on, 0), 0);
    EXPECT_EQ(sim.value(DataId::fuel_selector_left), 4);
    // No update runs before this read, so the message expires by the sim's elapsed time alone:
    // 15.1 is 5.1 s after the step at 10.0.
    sim.set_elapsed_time(15.1);
    EXPECT_EQ(message(), "") << "5 s after the step";
}

TEST_F(CustomFuelSelectorTest, FractionalPositionsAreHeldThenSettle)
{
    // after_hold is the set position wrapped into the three positions, so 3.2 becomes 0.2, and
    // settled is the whole position it then moves to.
    struct Case {
        float set;
        float after_hold;
        int settled;
    } cases[] = {{1.4f, 1.4f, 1}, {3.2f, 0.2f, 0}};
    for (const Case& c : cases) {
        // Both cases share one selector, so the time goes back to 20.0 and each hold is measured
        // from the same moment.
        sim.set_elapsed_time(20.0);
        selector.set_selector_position(c.set);
        selector.update(0.1f);
        EXPECT_FLOAT_EQ(selector.get_selector_position(), c.set) << "held for 0.5 s";
        sim.set_elapsed_time(20.6);
        selector.update(0.1f);
        // One update of 0.1 s covers 70% of the remaining way. From 1.4 towards 1 that gives 1.4 -
        // 0.4 * 0.7 = 1.12, and from 0.2 towards 0 it gives 0.06.
        const float expected = c.after_hold + (static_cast<float>(c.settled) - c.after_hold) * 0.7f;
        EXPECT_NEAR(selector.get_selector_position(), expected, 1e-4) << c.set;
        // The elapsed time stands still here. The steps alone must bring the position exactly onto
        // the whole number, not just near it.
        for (int i = 0; i < 100; ++i) {
            selector.update(0.1f);
        }
        EXPECT_FLOAT_EQ(selector.get_selector_position(), static_cast<float>(c.settled));
    }
}

TEST_F(CustomFuelSelectorTest, ShutOffStarvesAndFreezesTheTankFlags)
{
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 20.0);
    selector.update(0.1f);
    EXPECT_FLOAT_EQ(selector.get_ratioprovider_value(), 1.0f);
    sim.fire(CommandId::custom_fuel_selector_1_shutoff_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(selector.get_shut_off());
    // Moves to BOTH with the valve shut. Had the flags followed, tank 1 would read 1 below; it
    // stays 0 because the flags still show LEFT.
    selector.next();
    selector.update(0.1f);
    EXPECT_FLOAT_EQ(selector.get_ratioprovider_value(), 0.0f);
    EXPECT_EQ(sim.value(DataId::fuel_selector_left), 0);
    EXPECT_EQ(sim.value(DataId::cockpit2_fuel_fuel_tank_pump_on, 0), 1) << "flags keep their last values";
    EXPECT_EQ(sim.value(DataId::cockpit2_fuel_fuel_tank_pump_on, 1), 0);
    sim.fire(CommandId::custom_fuel_selector_1_shutoff_off, ISimAdapter::COMMAND_BEGIN);
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 0.005);
    EXPECT_FLOAT_EQ(selector.get_ratioprovider_value(), 0.0f) << "0.01 kg is no fuel";
}

TEST_F(CustomFuelSelectorTest, StateKeepsPositionAndValveAndRejectsGarbage)
{
    selector.set_selector_position(2.0f);
    selector.set_shut_off(true);
    DataContainer state;
    selector.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[0].fuel.selector.position"), 2.0f);
    EXPECT_TRUE(state.get_bool("system.engine[0].fuel.shutoff"));
    // Three tanks are pushed so that the saved position 2 exists in the copy too.
    CustomFuelSelector copy(sim, 0);
    copy.push_tank_index(0, "L");
    copy.push_tank_index(1, "M");
    copy.push_tank_index(2, "R");
    copy.load_state(state);
    EXPECT_FLOAT_EQ(copy.get_selector_position(), 2.0f);
    EXPECT_TRUE(copy.get_shut_off());
    DataContainer edited;
    // Only the position is present in this state, as text that is no usable number. The copy must
    // keep the 2.0 it loaded before and log the key.
    edited.set_string("system.engine[0].fuel.selector.position", "nan");
    copy.load_state(edited);
    EXPECT_FLOAT_EQ(copy.get_selector_position(), 2.0f);
    EXPECT_TRUE(logger.contains("system.engine[0].fuel.selector.position is not a number"));
}

namespace {

// A constant full mixture, there because the fuel pump's constructor asks for a mixture source.
struct FullMixture : IMixtureDataProvider {
    float get_commanded_mixture_ratio() const override { return 1; }
};

// An engine holding its cylinders and fuel pump, as the tip finds them.
class PumpedEngine : public EngineConfiguration
{
public:
    // Keeps references only, so the cylinders and the pump must outlive the engine. The test below
    // declares them first for that reason.
    PumpedEngine(ISimAdapter& sim, const FuelSelector& selector, Cylinders& cylinders, FuelPump& pump)
        : EngineConfiguration(sim, selector, 0, 0, 0)
        , m_cylinders(cylinders)
        , m_pump(pump)
    {
    }
    void on_enable() override {}
    void on_disable() override {}
    bool is_running() const override { return false; }
    void set_preheater(const EnginePreHeater&) const override {}
    void set_winterization_kit(const WinterizationKit&) const override {}
    void register_messenger(IMessageQueue&) override {}
    // Leads a visitor to the cylinders and then to the pump. Without this the tip could not reach
    // either through the engine.
    void accept(ISystemVisitor& visitor) override
    {
        m_cylinders.accept(visitor);
        m_pump.accept(visitor);
    }

private:
    Cylinders& m_cylinders;
    FuelPump& m_pump;
};

} // namespace

// The tip needs a tank change between two of its updates, in the air, with the pump off. Each
// later part of the test changes one of these conditions and expects silence. The selector itself
// is never updated here, so the tip must notice the move from next() alone.
TEST_F(CustomFuelSelectorTest, PumpTipAsksForThePumpWhenSwitchingTanksInFlight)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FullMixture mixture;
    RatioProvider power;
    power.set_ratio(1);
    FuelPump pump(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    PumpedEngine engine(sim, selector, cylinders, pump);
    FuelSelectorPumpTip tip(sim, engine, selector);
    EXPECT_EQ(tip.get_message_type(), 3);
    set_rpm(2300);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    char buffer[256] = "";
    selector.next();
    tip.update(0.1f);
    EXPECT_EQ(tip.get_message(buffer), 0) << "the first update only samples";
    selector.next();
    tip.update(0.1f);
    EXPECT_GT(tip.get_message(buffer), 0);
    EXPECT_STREQ(buffer,
                 "Turn on the fuel pump before you switch tank. Then, monitor the fuel pressure before "
                 "switching the pump off.");
    // 201 steps of 0.1 s make 20.1 s, after which the tip must have gone by itself.
    for (int i = 0; i < 201; ++i) {
        tip.update(0.1f);
    }
    EXPECT_EQ(tip.get_message(buffer), 0);

    pump.set_switch(true);
    pump.update(0.1f);
    selector.next();
    tip.update(0.1f);
    EXPECT_EQ(tip.get_message(buffer), 0) << "pump running";
    // The pump goes off again so that the ground flag is the only thing left to silence the tip.
    pump.set_switch(false);
    pump.update(0.1f);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    selector.next();
    tip.update(0.1f);
    EXPECT_EQ(tip.get_message(buffer), 0) << "on the ground";
}
