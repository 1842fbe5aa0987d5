/*
 * Checks two variants of the electric fuel pump: one with a main and an auxiliary pump behind a
 * three-position switch, and one with a low and a high speed. Both are driven by setters,
 * simulator commands and loaded state, and their running state is read after update. In the dual
 * pump a latch decides whether MAIN runs the main or the auxiliary pump: leaving OFF or losing
 * power sets it, the reset command clears it. The auxiliary commands have one owner at a time, so
 * the order in which pumps are created and destroyed counts.
 */
#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelPumpVariantsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        power.set_ratio(1.0f);
    }
    FixedMixture mixture;
    RatioProvider power;
};

} // namespace

TEST_F(FuelPumpVariantsTest, DualPumpRunsAsAuxiliaryUntilResetAfterOffOrPowerLoss)
{
    DualPumpFuelPump pump(0, mixture, power, sim);
    pump.set_max_fuel_flow(0.0035f);
    EXPECT_EQ(sim.published_name(CommandId::aux_fuel_pump_reset), "tavermond/zyr/engine/reset_aux_fuel_pump[0]");
    EXPECT_EQ(sim.published_description(CommandId::aux_fuel_pump_toggle), "Toggle auxiliary fuel pump #1");
    pump.update(0.1f);
    EXPECT_FALSE(pump.is_on()) << "starts at OFF";

    // Reset pressed at OFF: the latch is set again every frame.
    sim.fire(CommandId::aux_fuel_pump_reset, ISimAdapter::COMMAND_BEGIN);
    pump.update(0.1f);
    sim.fire(CommandId::aux_fuel_pump_reset, ISimAdapter::COMMAND_END);

    // Moving to MAIN still brings up the auxiliary pump, because the reset pressed at OFF had no
    // lasting effect.
    pump.set_switch_position(DualPumpFuelPump::MAIN);
    pump.update(0.1f);
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_on());
    EXPECT_TRUE(pump.is_aux_on());
    EXPECT_FALSE(pump.is_main_on());

    // Pressed at MAIN, the reset hands over to the main pump with the next update. The press flag
    // follows the button itself and falls back on END, while the main pump stays selected.
    sim.fire(CommandId::aux_fuel_pump_reset, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(pump.get_aux_reset_press());
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_main_on());
    EXPECT_FALSE(pump.is_aux_on());
    sim.fire(CommandId::aux_fuel_pump_reset, ISimAdapter::COMMAND_END);
    EXPECT_FALSE(pump.get_aux_reset_press());

    power.set_ratio(0.0f);
    pump.update(0.1f);
    EXPECT_FALSE(pump.is_main_on());
    EXPECT_FALSE(pump.is_aux_on()) << "unpowered: neither";
    power.set_ratio(1.0f);
    // Returning power does not bring the main pump back, although it was running before the loss.
    pump.update(0.1f);
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_aux_on()) << "a power loss latches the auxiliary pump";
}

TEST_F(FuelPumpVariantsTest, DualPumpAuxCommandIsHoldToRunAndHostCommandsMoveMainAndOff)
{
    DualPumpFuelPump pump(0, mixture, power, sim);
    // BEGIN moves the switch to position 2 and END returns it to OFF, position 1, so the pump runs
    // as long as the command is held, although its description says "Toggle".
    EXPECT_EQ(sim.fire(CommandId::aux_fuel_pump_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    pump.update(0.1f);
    pump.update(0.1f);
    EXPECT_EQ(pump.get_switch_position(), 2u);
    EXPECT_TRUE(pump.is_on());
    EXPECT_TRUE(pump.is_aux_on());
    sim.fire(CommandId::aux_fuel_pump_toggle, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_EQ(pump.get_switch_position(), 2u);
    sim.fire(CommandId::aux_fuel_pump_toggle, ISimAdapter::COMMAND_END);
    pump.update(0.1f);
    pump.update(0.1f);
    EXPECT_EQ(pump.get_switch_position(), 1u);
    EXPECT_FALSE(pump.is_on());

    // The host's pump 1 command means MAIN for this pump, which is position 0, while OFF is 1. The
    // position must therefore not be read as an on/off flag.
    sim.fire(CommandId::fuel_fuel_pump_1_on, ISimAdapter::COMMAND_BEGIN);
    pump.update(0.1f);
    pump.update(0.1f);
    EXPECT_EQ(pump.get_switch_position(), 0u);
    EXPECT_TRUE(pump.is_aux_on()) << "from OFF to MAIN it comes up latched";
    sim.fire(CommandId::fuel_fuel_pump_1_tog, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(pump.get_switch_position(), 1u) << "the toggle reads MAIN as on";

    // The method itself brings a position that is too high down to 2.
    pump.set_switch_position(7);
    EXPECT_EQ(pump.get_switch_position(), 2u);
}

TEST_F(FuelPumpVariantsTest, DualPumpStateKeepsThePositionClampedAndOneOwnerOfTheCommands)
{
    // The pump built first takes the commands; the second finds them taken, logs that and does
    // without. The auxiliary command below therefore moves the first and leaves the second at OFF.
    DualPumpFuelPump first(0, mixture, power, sim);
    DualPumpFuelPump second(1, mixture, power, sim);
    EXPECT_TRUE(first.has_commands());
    EXPECT_FALSE(second.has_commands());
    EXPECT_TRUE(logger.contains("Electric Fuel Pump #2: the auxiliary fuel pump commands already belong"));
    EXPECT_EQ(sim.published_name(CommandId::aux_fuel_pump_reset), "tavermond/zyr/engine/reset_aux_fuel_pump[0]")
        << "the second pump must not re-map the first one's commands";
    EXPECT_EQ(sim.handler_count(CommandId::aux_fuel_pump_toggle), 1);
    sim.fire(CommandId::aux_fuel_pump_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(first.get_switch_position(), 2u);
    EXPECT_EQ(second.get_switch_position(), 1u);

    DataContainer state;
    first.update(0.1f);
    first.save_state(state);
    EXPECT_EQ(state.get_int("system.engine[0].fuelpump.dual"), 2);
    EXPECT_TRUE(state.get_bool("system.engine[0].fuelpump.switch"));
    // The container holds the first pump's keys, so the second must not pick up position 2 from
    // it.
    second.load_state(state);
    EXPECT_EQ(second.get_switch_position(), 1u) << "its own key is absent";

    // Stored positions outside 0 to 2 go to the nearer end: 9 becomes 2 and -3 becomes 0.
    for (const auto& c :
         {std::make_pair(0, 0u), std::make_pair(2, 2u), std::make_pair(9, 2u), std::make_pair(-3, 0u)}) {
        DataContainer stored;
        stored.set_int("system.engine[1].fuelpump.dual", c.first);
        second.load_state(stored);
        EXPECT_EQ(second.get_switch_position(), c.second) << c.first;
    }
    // OFF is set first so that loading 0 really changes the position. The same move by hand or
    // command would start the auxiliary pump, but a load has to give back MAIN as it was saved.
    second.set_switch_position(DualPumpFuelPump::OFF);
    DataContainer main_stored;
    main_stored.set_int("system.engine[1].fuelpump.dual", 0);
    second.load_state(main_stored);
    second.update(0.1f);
    EXPECT_TRUE(second.is_main_on()) << "a load is no move to MAIN: it does not latch";
}

TEST_F(FuelPumpVariantsTest, DualPumpCommandsPassToTheNextPumpOnceTheOwnerIsGone)
{
    auto first = std::make_unique<DualPumpFuelPump>(0, mixture, power, sim);
    // Destroying the owner removes its handlers, which frees the commands for the pump built next.
    first.reset();
    EXPECT_EQ(sim.handler_count(CommandId::aux_fuel_pump_reset), 0);
    DualPumpFuelPump reloaded(0, mixture, power, sim);
    EXPECT_TRUE(reloaded.has_commands());
    EXPECT_EQ(sim.handler_count(CommandId::aux_fuel_pump_reset), 1);
}

TEST_F(FuelPumpVariantsTest, DualSpeedPumpDeliversLowOrHighFlowAtItsRotorSpeed)
{
    DualSpeedFuelPump pump(0, mixture, power, sim);
    pump.set_max_fuel_flow(0.01f);
    // Until set_flows is called, the low flow is 80 % of the maximum: 0.01 x 0.8 = 0.008.
    pump.set_low_switch(true);
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(pump.get_requested_fuelflow(), 0.008f);
    EXPECT_FLOAT_EQ(pump.get_flow_ratio(), 0.8f);
    EXPECT_FLOAT_EQ(pump.get_rpm_ratio(), 0.93f) << "0.95 less 2 % under a full-rich lever";
    EXPECT_TRUE(pump.is_low_on());
    EXPECT_FALSE(pump.is_high_on());

    sim.fire(CommandId::engine_fuelpump_toggle_hi_switch_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(pump.is_high_switch_on());
    // The high target is 1 - 0.02 = 0.98. The pump already turns at 0.93, so it does not jump as
    // it does from standstill: 0.5 s closes half the gap and gives 0.955.
    pump.update(0.5f);
    EXPECT_FLOAT_EQ(pump.get_requested_fuelflow(), 0.01f);
    EXPECT_NEAR(pump.get_rpm_ratio(), 0.93f + (0.98f - 0.93f) * 0.5f, 1e-5) << "near speed it follows the lag";
    EXPECT_TRUE(pump.is_high_on());

    // The HI command goes from low to high, from high to off and from off to high; it does not
    // step back to low.
    sim.fire(CommandId::engine_fuelpump_toggle_hi_switch_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FALSE(pump.is_low_switch_on()) << "HI again: off";
    EXPECT_FALSE(pump.is_high_switch_on());
    sim.fire(CommandId::engine_fuelpump_toggle_hi_switch_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(pump.is_high_switch_on()) << "from off: on at HI";
    sim.fire(CommandId::engine_fuelpump_toggle_hi_switch_1, ISimAdapter::COMMAND_END);
    EXPECT_TRUE(pump.is_high_switch_on()) << "acts on the press only";

    // High depends on low: turning low off drops high as well, and turning high on brings low with
    // it, so these setters never leave high on alone.
    pump.set_low_switch(false);
    EXPECT_FALSE(pump.is_high_switch_on());
    pump.set_high_switch(true);
    EXPECT_TRUE(pump.is_low_switch_on());

    // The maximum becomes the high flow, 0.004. Turning high off leaves low on, which now gives
    // 0.002 / 0.004 = 0.5 instead of 0.8.
    pump.set_flows(0.002f, 0.004f);
    EXPECT_FLOAT_EQ(pump.get_max_fuel_flow(), 0.004f);
    pump.set_high_switch(false);
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(pump.get_flow_ratio(), 0.5f);

    DualSpeedFuelPump second(2, mixture, power, sim);
    // Index 2 listens to the second HI command, just as the plain pump with that index follows the
    // pump 2 commands.
    sim.fire(CommandId::engine_fuelpump_toggle_hi_switch_2, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(second.is_high_switch_on());
    EXPECT_FALSE(pump.is_high_switch_on());
}

TEST_F(FuelPumpVariantsTest, DualSpeedPumpSavesItsHighSwitchAndIsRepairedAndWornAsAPump)
{
    DualSpeedFuelPump pump(1, mixture, power, sim);
    pump.set_high_switch(true);
    DataContainer state;
    // Setting the high switch is enough for both keys to be saved as true, because it turned the
    // basic switch on too.
    pump.save_state(state);
    EXPECT_TRUE(state.get_bool("system.engine[1].fuelpump.highswitch"));
    EXPECT_TRUE(state.get_bool("system.engine[1].fuelpump.switch"));
    DualSpeedFuelPump loaded(1, mixture, power, sim);
    loaded.load_state(state);
    EXPECT_TRUE(loaded.is_high_switch_on());

    DualPumpFuelPump dual(0, mixture, power, sim);
    SystemsRepairVisitor repair;
    // The casts give both pumps the one type the list needs. Through that base the repair visitor
    // must still restore each from 0.2 to 1.
    for (System* part : {static_cast<System*>(&loaded), static_cast<System*>(&dual)}) {
        part->set_status(0.2f);
        part->accept(repair);
        EXPECT_FLOAT_EQ(part->get_status(), 1.0f) << part->name();
    }
}
