/*
 * Tests a turboprop model in three configurations against a simulated host that runs the turbine
 * itself. Tests write host values such as ITT, torque or N1, step the model with update or frames,
 * and then look at what it wrote back to the host or at the parts a visitor collected. The full
 * start script and the component table run as parameterised suites, the other behaviour as single
 * tests. Host arrays hold one entry per engine, and several tests check that the other engine's
 * entry stays untouched. Models built one after another in a test share the same host, so loops
 * reset the values they judge.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameOrderNames.h"
#include "ModelFixture.h"
#include "TurbopropStartTexts.h"
#include "VisitOrder.h"
#include "core/GeneralSettings.h"
#include "core/system/GenericSystem.h"
#include "core/system/MaintenanceAction.h"
#include "engine/EngineDescription.h"
#include "engine/ITT.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "helpers/Units.h"
#include "CaseName.h"

namespace ZYR::EngineTest {
namespace {

using PWC::PT6;

// What the engine's visitors find: its description and its repairable components by name.
struct Parts : ISystemVisitor {
    // The pointers refer to parts inside the visited model and own nothing, so they are valid just
    // as long as that model lives. The description and the ITT stay null if the model offers none.
    void visit(EngineDescription& d) override { description = &d; }
    void visit(GenericSystem& s) override
    {
        // A second component with the same name would replace the first in the map, while the list
        // of names keeps both and their order. That is why the component test checks the size and
        // order of the list and not of the map.
        components[s.name()] = &s;
        names.emplace_back(s.name());
    }
    void visit(ITT& i) override { itt = &i; }
    EngineDescription* description = nullptr;
    ITT* itt = nullptr;
    std::map<std::string, GenericSystem*> components;
    std::vector<std::string> names;
};

// A turboprop parked cold and dark: batteries, pumps and generators off, the condition lever
// at cut-off; the host runs the turbine itself.
class PT6Test : public ModelFixture
{
protected:
    void SetUp() override
    {
        // Runs first, so that the cold and dark values below replace whatever the general fixture
        // has set.
        ModelFixture::SetUp();
        host_turbines = true;
        set_damages(true);
        sim.set_array(DataId::cockpit2_electrical_bus_volts, {0});
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0, 0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500, 500});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24, 24});
        sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0, 0});
        sim.set_array(DataId::flightmodel_engine_engn_n1, {0, 0});
        sim.set_array(DataId::flightmodel_engine_engn_itt_c, {15, 15});
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
        sim.set_array(DataId::flightmodel2_engines_starter_is_running, {0, 0});
        for (DataId id : {DataId::thranda_electrical_avionicsbus, DataId::thranda_electrical_autoign,
                          DataId::thranda_cockpit_actuators_fuelswr_571, DataId::thranda_cockpit_actuators_fuelswl_572})
            sim.set_active(id, true);
    }
    // The model as the turboprop aircraft build it, the battery powering the inertial separator.
    std::unique_ptr<PT6> make(PT6::Configuration configuration, unsigned engine = 0)
    {
        // The idles and the gear ratio are set right here because the model passes them to the
        // host at its first update and ignores later changes.
        auto model = std::make_unique<PT6>(sim, selector(engine), bus, configuration, engine, 1.0f, 2.0f, 3.0f);
        if (configuration == PT6::PT6A_67B) {
            model->set_idles(1.35f, 1.9f);
            model->set_gear_ratio(1.4f);
        } else {
            // No gear ratio is set in this branch; these configurations then write the model's
            // default of 1.0.
            model->set_idles(1.055f, 1.7f);
        }
        return model;
    }
    static Parts parts_of(PT6& model)
    {
        // The collected pointers still refer to the model after the copy is returned, so a caller
        // must not keep the result longer than the model.
        Parts parts;
        model.accept(parts);
        return parts;
    }
    // This overload hides the fixture's function of the same name within the class, which is why
    // the call names the base class in full.
    void frames(PT6& model, float seconds) { ModelFixture::frames({&model}, seconds); }
    bool starter_held() const
    {
        using K = FakeSimAdapter::CallKind;
        // The starter command counts as held while it has been begun more often than ended: one
        // start and no end gives 1 > 0, and the matching end makes it 1 > 1, which is false. The
        // commands are those of the first starter, so this is of use for engine 0.
        return sim.call_count(K::start, CommandId::starters_engage_starter_1) >
            sim.call_count(K::end, CommandId::starters_engage_starter_1);
    }
    float n1() const { return sim.get_float(DataId::flightmodel_engine_engn_n1, 0); }
    // The pre-start check over the aircraft's battery and this engine.
    EngineBeforeStartVisitor check(PT6& model, float min_volts)
    {
        // The limits are set before the visit begins, and the battery and the engine go through
        // one visitor between beginVisit and endVisit, so their messages end up in a single list.
        // The ITT limit of 100 C is the one the hot turbine test probes from both sides.
        EngineBeforeStartVisitor visitor(sim);
        visitor.set_min_batt_volt(min_volts);
        visitor.set_max_itt_c(100.0f);
        visitor.beginVisit();
        battery.accept(visitor);
        model.accept(visitor);
        visitor.endVisit();
        return visitor;
    }
};

// The low idle repeats the value that make() gives this configuration; the expected N1 is worked
// out from it, so the two must be changed together.
struct StartCase {
    PT6::Configuration configuration;
    const char* name;
    const Texts* texts;
    float low_idle;
};

class PT6StartTest : public PT6Test, public ::testing::WithParamInterface<StartCase>
{};

// Follows one engine from parked through start, idle and shutdown to a saved state, so a later
// block relies on the earlier ones. The wear check comes before the shutdown and judges the start
// and the idle.
TEST_P(PT6StartTest, StartsFromColdAndDarkThroughItsScriptAndSettlesAtIdle)
{
    const StartCase& c = GetParam();
    std::unique_ptr<PT6> model = make(c.configuration);
    EXPECT_STREQ(model->get_name(), c.name);
    enable({model.get()});
    frames(*model, 1.0f);
    EXPECT_FALSE(model->is_running());
    model->autostart();
    // No frame has run since autostart(), so the model must count as running as soon as the script
    // begins, well before the host reports combustion.
    EXPECT_TRUE(model->is_running()) << "from the first step on";
    frames(*model, 120.0f);
    EXPECT_EQ(shown.texts, *c.texts);

    // Running on its own at ground idle: lit, starter off, generators on, the host's idle.
    frames(*model, 30.0f);
    EXPECT_TRUE(model->is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
    EXPECT_FALSE(starter_held());
    EXPECT_EQ(sim.get_int(DataId::flightmodel2_engines_starter_is_running, 0), 0);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0), 0.3f);
    // Expected N1 grows by 8 points per unit of idle ratio above 1: a ratio of 1.35 gives 62.5 + 8
    // * 0.35 = 65.3, and 1.055 gives 62.94.
    EXPECT_NEAR(n1(), 62.5f + 8.0f * (c.low_idle - 1.0f), 0.5f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 1), 1);
    const float itt_c = sim.get_float(DataId::flightmodel_engine_engn_itt_c, 0);
    EXPECT_GT(itt_c, 400.0f);
    EXPECT_LT(itt_c, 850.0f) << "a cool start";
    // Nothing but the wear of its hours, a few millionths in two and a half minutes.
    for (auto& part : parts_of(*model).components)
        EXPECT_GT(part.second->get_status(), 1.0f - 1e-5f) << part.first << " wore during a cool start";

    // Shut down at cut-off, the engine runs down; what it leaves comes back unchanged into a fresh model.
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 0.0);
    frames(*model, 60.0f);
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    EXPECT_LT(n1(), 1.0f);
    EXPECT_FALSE(model->is_running());
    DataContainer saved;
    model->save_state(saved);
    std::unique_ptr<PT6> fresh = make(c.configuration);
    // The saved state is loaded into a new model and saved again, so a value that is written but
    // not read back shows up as a difference between the two texts.
    fresh->load_state(saved);
    DataContainer again;
    fresh->save_state(again);
    EXPECT_TRUE(saved.has_key("tborefsystem[0].status"));
    EXPECT_TRUE(saved.has_key("system.engine[0].mixture.handle"));
    // The host keeps the ITT in C: back in F it may differ in the last digit.
    const char* itt_key = "system.engine[0].ITT";
    EXPECT_NEAR(again.get_float(itt_key), saved.get_float(itt_key), 1e-3);
    // Cuts the ITT entry out of the text, from its key up to the line break, which stays:
    // "a=1\nkey=15\nb=2" becomes "a=1\n\nb=2". Both states lose it the same way, so they remain
    // comparable. With no line break after the entry, find returns npos and erase stops at the end
    // of the text; without the key the text is returned as it is.
    const auto without_itt = [itt_key](const DataContainer& state) {
        std::string text = state.to_string();
        const std::size_t at = text.find(std::string(itt_key) + "=");
        return at == std::string::npos ? text : text.erase(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(without_itt(saved), without_itt(again));
}

// The names go through case_name because GoogleTest accepts just letters, digits and underscores
// in a parameter name, and these contain spaces and signs. The last two configurations share their
// texts and their idle ratio.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PT6StartTest,
    ::testing::Values(StartCase{PT6::PT6A_67B, "Pratt & Whitney PT6A-67B", &pc12_start_texts(), 1.35f},
                      StartCase{PT6::PT6A_34, "Pratt & Whitney PT6A-34", &kodiak_start_texts(), 1.055f},
                      StartCase{PT6::PT6A_27, "Pratt & Whitney PT6A-27", &kodiak_start_texts(), 1.055f}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return TestSupport::case_name(info.param.name); });

TEST_F(PT6Test, AFlatBatteryIsRefusedByTheCheckAndCannotTurnTheStarter)
{
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {0, 0});
    sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {0, 0});
    struct Case {
        PT6::Configuration configuration;
        float min_volts;
        const char* reason;
    };
    // Each case must give exactly one message. A minimum of 23 V is missed by the empty battery
    // and gives the voltage text; a minimum of 0 V cannot be undercut, so there the low charge is
    // what gets reported.
    for (const Case& c :
         {Case{PT6::PT6A_67B, 23.0f,
               "The bus voltage is lower than 23V. Check maintenance report to recharge the batteries or use "
               "external power."},
          Case{PT6::PT6A_27, 0.0f, "The battery is relatively low on power (less than 45%);"}}) {
        std::unique_ptr<PT6> model = make(c.configuration);
        const EngineBeforeStartVisitor visitor = check(*model, c.min_volts);
        EXPECT_FALSE(visitor.can_start());
        EXPECT_TRUE(visitor.failures_reported());
        EXPECT_EQ(visitor.get_messages(), Texts{c.reason});
    }

    // Started anyway, the script holds the starter, which has nothing to turn it.
    std::unique_ptr<PT6> model = make(PT6::PT6A_67B);
    enable({model.get()});
    model->autostart();
    frames(*model, 60.0f);
    // A script in progress counts as running even though N1 and the host's combustion flag are
    // still at zero. The last text shows that the script has waited at the starter step instead of
    // moving on.
    EXPECT_TRUE(model->is_running());
    EXPECT_TRUE(starter_held());
    EXPECT_EQ(shown.texts.back(), "Starter: engage");
    EXPECT_FLOAT_EQ(n1(), 0.0f);
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
}

TEST_F(PT6Test, ThePreStartCheckSeesTheRunningCombustorAndAHotTurbine)
{
    sim.set_array(DataId::cockpit2_electrical_bus_volts, {28});
    std::unique_ptr<PT6> model = make(PT6::PT6A_34);
    // The baseline: with 28 V on the bus nothing blocks the start, so the refusals below come from
    // the one value changed before them.
    EXPECT_TRUE(check(*model, 0.0f).can_start());

    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 100.5);
    EXPECT_EQ(check(*model, 0.0f).get_messages(), Texts{"Engine #1 ITT is too high to prevent a hot start"});

    // Set to the limit itself and not below it: 100.5 was refused, while exactly 100.0 must give
    // no message and leave the running engine as the sole reason.
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 100.0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    const EngineBeforeStartVisitor running = check(*model, 0.0f);
    EXPECT_EQ(running.get_messages(), Texts{"Engine is already running;"}) << "the combustor alone says so";
    EXPECT_FALSE(running.can_start());
    // A running engine blocks the start but is not counted as a failure, unlike the empty battery
    // in the test above.
    EXPECT_FALSE(running.failures_reported());
}

TEST_F(PT6Test, IdleAndGearRatiosReachTheHostAtTheFirstUpdateOnly)
{
    struct Case {
        bool aircraft_values;
        PT6::Configuration configuration;
        unsigned engine;
        float low, high, gear;
    };
    // The first case never calls the setters and so checks the defaults of 0.9, 1.1 and 1.0. The
    // last one uses engine 1, to show that the gear ratio goes to the entry of its own engine.
    for (const Case& c :
         {Case{false, PT6::PT6A_34, 0, 0.9f, 1.1f, 1.0f}, Case{true, PT6::PT6A_67B, 0, 1.35f, 1.9f, 1.4f},
          Case{true, PT6::PT6A_34, 1, 1.055f, 1.7f, 1.0f}}) {
        SCOPED_TRACE(c.low);
        std::unique_ptr<PT6> model = c.aircraft_values
            ? make(c.configuration, c.engine)
            : std::make_unique<PT6>(sim, selector(c.engine), bus, c.configuration, c.engine, 0, 0, 0);
        sim.set_array(DataId::aircraft_prop_acf_prop_gear_rat, {0, 0});
        // The counts are taken after the gear array has been reset, so that the reset is not
        // counted as a write by the model.
        const int idle_writes = sim.write_count(DataId::aircraft2_engine_low_idle_ratio);
        const int gear_writes = sim.write_count(DataId::aircraft_prop_acf_prop_gear_rat);
        model->update(0.05f);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_low_idle_ratio), c.low);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_high_idle_ratio), c.high);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_prop_acf_prop_gear_rat, static_cast<int>(c.engine)), c.gear);
        // 1 - engine is the index of the other engine, whose entry must still hold the zero set
        // above.
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_prop_acf_prop_gear_rat, 1 - static_cast<int>(c.engine)), 0.0f);

        model->set_idles(2.0f, 3.0f);
        model->set_gear_ratio(2.0f);
        model->update(0.05f);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_low_idle_ratio), c.low);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft2_engine_high_idle_ratio), c.high);
        // Counted over both updates: the first writes once and the second not at all. The values
        // alone would not reveal a repeated write of the same number.
        EXPECT_EQ(sim.write_count(DataId::aircraft2_engine_low_idle_ratio), idle_writes + 1);
        EXPECT_EQ(sim.write_count(DataId::aircraft_prop_acf_prop_gear_rat), gear_writes + 1);
    }
}

TEST_F(PT6Test, TheEngineNeverHasMoreHoursLeftThanItsCompressor)
{
    std::unique_ptr<PT6> model = make(PT6::PT6A_67B);
    Parts parts = parts_of(*model);
    ASSERT_NE(parts.description, nullptr);
    GenericSystem& compressor = *parts.components.at("Compressor");
    DataContainer state;
    state.set_double("tborefsystem[0].tbo", 1600.0);
    // The loaded state gives the engine 1600 hours. The compressor is set to 1500 afterwards, so
    // that the loading cannot disturb the value under test.
    model->load_state(state);
    compressor.set_tbo_h(1500.0);
    // Still 1600, because the limit is applied by update() and not when the compressor's hours
    // change. The next update takes the lower of the two, 1500.
    EXPECT_DOUBLE_EQ(parts.description->get_tbo_h(), 1600.0);
    EXPECT_DOUBLE_EQ(parts.description->get_maximum_tbo_h(), 3600.0);
    model->update(0.05f);
    EXPECT_DOUBLE_EQ(parts.description->get_tbo_h(), 1500.0);

    // Kept as it always was: the compressor's overhaul alone gives the engine no hours back.
    compressor.overhaul();
    EXPECT_DOUBLE_EQ(compressor.get_tbo_h(), 3600.0);
    model->update(0.05f);
    EXPECT_DOUBLE_EQ(parts.description->get_tbo_h(), 1500.0);

    // Both count down together while the engine runs.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    model->update(36.0f);
    // An update of 36 seconds is 0.01 hours, so 1500 becomes 1499.99 and the overhauled compressor
    // goes from 3600 to 3599.99. The engine keeps its own count here and is not simply a copy of
    // the compressor's.
    EXPECT_NEAR(parts.description->get_tbo_h(), 1499.99, 1e-6);
    EXPECT_NEAR(compressor.get_tbo_h(), 3599.99, 1e-6);
}

// The wears flag stands for having an overhaul limit in hours and for failing at low status. Parts
// without it can still lose status: the fuel nozzles do so from heat in the configuration test.
// The prices are indexed by the configuration's enumerator value, so their columns must keep the
// order of that enum.
struct ComponentRow {
    const char* name;
    const char* id;
    bool wears;
    DataId failure_0;
    DataId failure_1;
    unsigned minutes;
    float price[3];
};

// The rows stand in the order in which the model offers its components, because the test pairs
// them by index. Several rows name the same host failure item, so one part's failure can hide or
// imitate another's unless it is cleared in between.
const ComponentRow COMPONENT_ROWS[] = {
    {"Compressor",
     "compressor",
     true,
     DataId::operation_failures_rel_comsta0,
     DataId::operation_failures_rel_comsta1,
     1440,
     {250000, 120000, 100000}},
    {"Fuel Nozzles",
     "nozzles",
     false,
     DataId::operation_failures_rel_clonoz0,
     DataId::operation_failures_rel_clonoz1,
     180,
     {20000, 20000, 20000}},
    {"Igniters",
     "igniters",
     true,
     DataId::operation_failures_rel_ignitr0,
     DataId::operation_failures_rel_ignitr1,
     300,
     {15000, 15000, 15000}},
    {"Combustor",
     "combustor",
     true,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {145000, 145000, 145000}},
    {"Turbine",
     "turbine",
     true,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {150000, 100000, 90000}},
    {"Bearings",
     "bearings",
     true,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {90000, 60000, 50000}},
    {"Reduction Gearbox",
     "gearbox",
     true,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {125000, 125000, 125000}},
    {"Fuel Pump",
     "fuelpump",
     false,
     DataId::operation_failures_rel_ele_fuepmp0,
     DataId::operation_failures_rel_ele_fuepmp1,
     1440,
     {12000, 12000, 12000}},
    {"Oil Pump",
     "oilpump",
     false,
     DataId::operation_failures_rel_oilpmp0,
     DataId::operation_failures_rel_oilpmp1,
     1440,
     {12000, 12000, 12000}},
    {"Starter",
     "starter",
     false,
     DataId::operation_failures_rel_startr0,
     DataId::operation_failures_rel_startr1,
     1440,
     {10000, 10000, 10000}},
    // The main generator fails the whole engine on the host, as it always has.
    {"Main Generator",
     "maingen",
     false,
     DataId::operation_failures_rel_engfai0,
     DataId::operation_failures_rel_engfai1,
     1440,
     {23000, 23000, 23000}},
    {"Stdby Generator",
     "stdbygen",
     false,
     DataId::operation_failures_rel_genera0,
     DataId::operation_failures_rel_genera1,
     1440,
     {12000, 12000, 12000}},
};

struct Variant {
    PT6::Configuration configuration;
    unsigned engine;
};

class PT6ComponentsTest : public PT6Test, public ::testing::WithParamInterface<Variant>
{};

TEST_P(PT6ComponentsTest, TwelveComponentsWithTheirIdsWearFailureItemsAndOverhaulPrices)
{
    const Variant v = GetParam();
    const int other = 1 - static_cast<int>(v.engine);
    std::unique_ptr<PT6> model = make(v.configuration, v.engine);
    Parts parts = parts_of(*model);
    // Must be an assertion, since the loop uses the same index for the table, and a longer list
    // would read past its end.
    ASSERT_EQ(parts.names.size(), 12u);
    for (std::size_t i = 0; i < parts.names.size(); ++i) {
        const ComponentRow& row = COMPONENT_ROWS[i];
        SCOPED_TRACE(row.name);
        ASSERT_EQ(parts.names[i], row.name);
        GenericSystem& part = *parts.components.at(row.name);
        // For the compressor of engine 0 this gives "systems.engine[0].compressor".
        EXPECT_EQ(std::string(part.id()), "systems.engine[" + std::to_string(v.engine) + "]." + row.id);
        EXPECT_EQ(part.get_index(), v.engine);
        EXPECT_DOUBLE_EQ(part.get_maximum_tbo_h(), row.wears ? 3600.0 : 0.0);
        EXPECT_EQ(part.get_overhaul_action()->get_required_minutes(), row.minutes);
        EXPECT_FLOAT_EQ(part.get_overhaul_action()->get_price(), row.price[v.configuration]);
        EXPECT_EQ(part.prevents_autostart_if_running(), std::string(row.name) == "Combustor");

        // Worn to a quarter, a wearing part fails and holds its host failure item of this engine.
        const DataId failure = v.engine == 0 ? row.failure_0 : row.failure_1;
        sim.set_value(failure, 0);
        // Both engines' items are cleared for each row, so the values read after the update come
        // from this part alone.
        sim.set_value(v.engine == 0 ? row.failure_1 : row.failure_0, 0);
        part.set_status(0.24f);
        model->update(0.05f);
        // The same low status is given to parts that do not wear, which must neither fail nor
        // touch the host's item.
        EXPECT_EQ(part.is_failing(), row.wears);
        EXPECT_EQ(sim.get_int(failure), row.wears ? 6 : 0);
        EXPECT_EQ(sim.get_int(v.engine == 0 ? row.failure_1 : row.failure_0), 0) << "the other engine's";
        // Without the overhaul the worn part would go on failing: the combustor and the turbine
        // share an item, so the turbine's row could pass on the combustor's failure, and a part
        // that never fails would find its item set.
        part.overhaul(); // the next part may share the item
    }
    DataContainer state;
    model->save_state(state);
    const std::string reference = "tborefsystem[" + std::to_string(v.engine) + "]";
    // The saved hours carry the engine's index in their key, so that the states of two engines do
    // not overwrite each other.
    EXPECT_TRUE(state.has_key((reference + ".tbo").c_str()));
    EXPECT_FALSE(state.has_key(("tborefsystem[" + std::to_string(other) + "].tbo").c_str()));
}

// Covers the three configurations on engine 0 and one of them on engine 1, where the ids, the
// failure items and the saved keys must all change their index.
INSTANTIATE_TEST_SUITE_P(Variants, PT6ComponentsTest,
                         ::testing::Values(Variant{PT6::PT6A_67B, 0}, Variant{PT6::PT6A_34, 0},
                                           Variant{PT6::PT6A_27, 0}, Variant{PT6::PT6A_67B, 1}));

TEST_F(PT6Test, EachConfigurationBuildsOnlyItsPropellerControlAndTorqueWear)
{
    struct Case {
        PT6::Configuration configuration;
        bool fadec_and_csu;
        bool min_pitch;
        float torque_loss; // per second at 2250 lb ft
    };
    // Half-way from 850 to 1000 C: a fast part loses 0.5 / 20 s, a slow one 0.5 / 120 s.
    const float fast = 0.025f, slow = 0.5f / 120.0f;
    // The torque losses per second at 2250 lb ft are 0 for the first configuration, 0.5 / 5 = 0.1
    // for the second and 290 / 440 / 5 = about 0.132 for the third. They hit the compressor and
    // the bearings, on top of the slow heat loss of about 0.004.
    for (const Case& c : {Case{PT6::PT6A_67B, true, false, 0.0f}, Case{PT6::PT6A_34, false, true, 0.5f / 5.0f},
                          Case{PT6::PT6A_27, false, false, (2250.0f - 1960.0f) / 440.0f / 5.0f}}) {
        SCOPED_TRACE(c.configuration);
        for (DataId id :
             {DataId::operation_override_override_throttles, DataId::operation_override_override_prop_pitch})
            sim.set_value(id, 0);
        // A known starting pitch, so that any change after the update shows that the configuration
        // contains the part that varies the minimum pitch.
        sim.set_array(DataId::aircraft_prop_acf_min_pitch, {10});
        std::unique_ptr<PT6> model = make(c.configuration);
        model->on_enable();
        EXPECT_EQ(sim.get_int(DataId::operation_override_override_throttles), c.fadec_and_csu ? 1 : 0);
        EXPECT_EQ(sim.get_int(DataId::operation_override_override_prop_pitch), c.fadec_and_csu ? 1 : 0);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 925.0);
        // The host holds torque in newton metres, so the figure in lb ft is converted before it is
        // written.
        sim.set_value(DataId::flightmodel_engine_engn_trq, 0, Helpers::lbsft_to_nm(2250.0f));
        // A step of exactly one second makes the loss of status equal to the rate per second used
        // in the table.
        model->update(1.0f);
        EXPECT_EQ(sim.get_float(DataId::aircraft_prop_acf_min_pitch, 0) != 10.0f, c.min_pitch);

        const std::map<std::string, float> losses{{"Compressor", slow + c.torque_loss},
                                                  {"Fuel Nozzles", fast},
                                                  {"Igniters", fast},
                                                  {"Combustor", fast},
                                                  {"Turbine", fast},
                                                  {"Bearings", slow + c.torque_loss},
                                                  {"Reduction Gearbox", 0.0f},
                                                  {"Fuel Pump", 0.0f},
                                                  {"Oil Pump", 0.0f},
                                                  {"Starter", 0.0f},
                                                  {"Main Generator", slow},
                                                  {"Stdby Generator", slow}};
        // The temporary Parts lives until the loop ends, because the loop binds a reference to its
        // member. A component without an entry in the table makes at() throw, so a new one cannot
        // slip through untested.
        for (auto& part : parts_of(*model).components)
            EXPECT_NEAR(part.second->get_status(), 1.0f - losses.at(part.first), 1e-5) << part.first;

        model->on_disable();
        EXPECT_EQ(sim.get_int(DataId::operation_override_override_throttles), 0);
        EXPECT_EQ(sim.get_int(DataId::operation_override_override_prop_pitch), 0);
    }
}

TEST_F(PT6Test, TheFuelControlCutsAboveItsTorqueLimitAndAbove800COnlyWithTheLimiterSetting)
{
    struct Case {
        bool limiter;
        double itt_c;
        double torque;
        float use; // after the second frame, from 0.5
    };
    // At full lever and full N1 the control holds the host's 0.5; each cut is its own.
    for (const Case& c : {Case{false, 850, 0, 0.5f}, Case{true, 800, 0, 0.5f}, Case{true, 850, 0, 0.45f},
                          Case{false, 700, 4520, 0.4f}, Case{false, 700, 4420, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.limiter << " " << c.itt_c << " " << c.torque);
        // The settings are a single shared object that outlives the model, so each case writes the
        // setting itself, before the model is built.
        GeneralSettings::get_instance()->set_setting(SettingsId::itt_limiter, c.limiter);
        std::unique_ptr<PT6> model = make(PT6::PT6A_67B);
        model->on_enable();
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, 150.0);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
        sim.set_value(DataId::flightmodel_engine_engn_thro_use, 0, 0.5);
        sim.set_value(DataId::flightmodel_engine_engn_n1, 0, 100.0);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
        sim.set_value(DataId::flightmodel_engine_engn_trq, 0, 0.0);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 700.0);
        // The first update runs at 700 C and without torque, so the control can take over the
        // host's 0.5 undisturbed. The excess is written after it, and the value read at the end
        // then shows the cut of a single one-second frame.
        model->update(1.0f);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, c.itt_c);
        sim.set_value(DataId::flightmodel_engine_engn_trq, 0, c.torque);
        model->update(1.0f);
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_engine_engn_thro_use, 0), c.use, 1e-5);
        model->on_disable();
    }
}

TEST_F(PT6Test, VisitsItsDescriptionFirstThenComponentsCoverTemperatureAndSeparator)
{
    std::unique_ptr<PT6> model = make(PT6::PT6A_27);
    ZYRTest::VisitOrder order;
    model->accept(order);
    std::vector<std::string> expected{"EngineDescription"};
    // The twelve components are visited under one common type name, so this list proves their
    // number and place but not their order among themselves; the component table does that.
    expected.insert(expected.end(), 12, "GenericSystem");
    for (const char* name : {"NacellesCover", "ITT", "InertialSeparator"})
        expected.emplace_back(name);
    EXPECT_EQ(order.names, expected);
}

// The propeller control the configuration built, the start temperature, the twelve components
// in overhaul-table order, then the cover, the separator, the hours and the script last.
TEST_F(PT6Test, EachConfigurationStepsItsOwnPartsInOrderEachFrame)
{
    // The head holds the parts that depend on the configuration and the tail ends with its own
    // autostart script. The components in between are again listed by their common type name.
    const struct {
        PT6::Configuration configuration;
        PartNames head;
        PartNames tail;
    } cases[] = {
        {PT6::PT6A_67B, PartNames{"TurboPropFadec", "CSU", "ITT"},
         PartNames{"NacellesCover", "InertialSeparator", "TurbineTboReferenceSystem", "PC12AutostartConfiguration"}},
        {PT6::PT6A_34, PartNames{"VariableMinPitch", "ITT"},
         PartNames{"NacellesCover", "InertialSeparator", "TurbineTboReferenceSystem", "KodiakAutostartConfiguration"}},
        {PT6::PT6A_27, PartNames{"ITT"},
         PartNames{"NacellesCover", "InertialSeparator", "TurbineTboReferenceSystem",
                   "TurboPorterAutostartConfiguration"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<PT6> model = make(c.configuration);
        PartNames expected = c.head;
        expected.insert(expected.end(), PT6::COMPONENT_COUNT, "GenericSystem");
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(frame_order_names(model->get_frame_order()), expected) << "configuration " << c.configuration;
    }
}

TEST_F(PT6Test, RegistersTheHotStartTip)
{
    std::unique_ptr<PT6> model = make(PT6::PT6A_34);
    model->register_messenger(shown);
    // Polled once while still cold, to show that registering alone brings up no text.
    shown.poll();
    EXPECT_TRUE(shown.texts.empty());
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 30.5);
    sim.set_value(DataId::flightmodel2_engines_starter_is_running, 0, 1);
    // The update has to come between the host's new values and the poll. The tip already appears
    // at 30.5 C with the starter turning, far below the 100 C that the pre-start check in these
    // tests allows.
    model->update(0.05f);
    shown.poll();
    EXPECT_EQ(shown.texts, Texts{"ITT is high already. Let it cool down before introducing fuel."});
}

} // namespace
} // namespace ZYR::EngineTest
