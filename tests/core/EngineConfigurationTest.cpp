/*
 * Checks what an engine model inherits from its base class, using a bare subclass and a simulated
 * host. The engine owns a description that holds its name, hours and status, and the tests reach
 * it by sending a visitor through accept. Names, hours and saved state set on the engine are then
 * compared with what the description reports. The engine number comes from the fuel selector
 * passed at construction, and it decides both the prefix of the saved keys and which entry of the
 * simulator's running array is read.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "StateKeys.h"
#include "VirtualSlot.h"
#include "VisitOrder.h"
#include "core/DataContainer.h"
#include "core/ISystemVisitor.h"
#include "engine/EngineConfiguration.h"
#include "engine/EngineDescription.h"
#include "fuel_oil_prop/FuelSelector.h"

using namespace ZYR;
using namespace ZYR::CoreTest;
using ZYRTest::state_keys;
using ZYRTest::virtual_slot;

namespace {

// Records the address of the description it is shown. Should accept present several, the last one
// wins.
class DescriptionFinder : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    void visit(EngineDescription& found) override { description = &found; }
    EngineDescription* description = nullptr;
};

// An engine model with nothing of its own.
class BareEngine : public EngineConfiguration
{
public:
    using EngineConfiguration::EngineConfiguration;
    void on_enable() override {}
    void on_disable() override {}
    // Fixed at false, so a running state seen in the description cannot have come from the engine
    // model.
    bool is_running() const override { return false; }
    void set_preheater(const EnginePreHeater&) const override {}
    void set_winterization_kit(const WinterizationKit&) const override {}
    void register_messenger(IMessageQueue&) override {}
};

class EngineConfigurationTest : public CoreFixture
{
protected:
    // Throws instead of using ASSERT, which needs a function returning void. The reference points
    // into the engine and must not outlive it.
    static EngineDescription& description_of(EngineConfiguration& engine)
    {
        DescriptionFinder finder;
        engine.accept(finder);
        if (finder.description == nullptr) {
            throw std::runtime_error("the engine visits no description");
        }
        return *finder.description;
    }
};

} // namespace

// Callers compiled against the class reach a virtual method by its index in the table. Adding,
// removing or reordering a virtual method shifts the later ones, and this table shows which moved.
// The last two rows check that the base class agrees on the shared positions.
TEST_F(EngineConfigurationTest, OperationsSitInTheirFixedSlots)
{
    struct Case {
        const char* name;
        long slot;
        long expected;
    } cases[] = {
        {"on_enable", virtual_slot(&EngineConfiguration::on_enable), 0},
        {"on_disable", virtual_slot(&EngineConfiguration::on_disable), 1},
        {"get_name", virtual_slot(&EngineConfiguration::get_name), 4},
        {"save_state", virtual_slot(&EngineConfiguration::save_state), 5},
        {"load_state", virtual_slot(&EngineConfiguration::load_state), 6},
        {"accept", virtual_slot(&EngineConfiguration::accept), 7},
        {"update", virtual_slot(&EngineConfiguration::update), 8},
        {"is_running", virtual_slot(&EngineConfiguration::is_running), 9},
        {"set_preheater", virtual_slot(&EngineConfiguration::set_preheater), 10},
        {"set_winterization_kit", virtual_slot(&EngineConfiguration::set_winterization_kit), 11},
        {"register_messenger", virtual_slot(&EngineConfiguration::register_messenger), 12},
        {"autostart", virtual_slot(&EngineConfiguration::autostart), 13},
        {"Configuration::get_name", virtual_slot(&Configuration::get_name), 4},
        {"Configuration::update", virtual_slot(&Configuration::update), 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.slot, c.expected) << c.name;
    }
}

TEST_F(EngineConfigurationTest, FreshEngineVisitsOnlyItsDescription)
{
    FuelSelector selector(sim, 0);
    BareEngine engine(sim, selector, 0, 0, 0);
    ZYRTest::VisitOrder visitor;
    engine.accept(visitor);
    EXPECT_EQ(visitor.names, std::vector<std::string>{"EngineDescription"});

    EXPECT_STREQ(engine.get_name(), "Engine");
    engine.set_name("Left engine");
    EXPECT_STREQ(engine.get_name(), "Left engine");
    // The new name must reach the description too, not just the engine's own getter.
    EXPECT_STREQ(description_of(engine).name(), "Left engine");
}

// Saves engine 1, then loads the same container into an engine numbered 0 and another numbered 1,
// to show that keys are picked by number.
TEST_F(EngineConfigurationTest, SavesAndLoadsOnlyItsDescriptionKeys)
{
    FuelSelector selector(sim, 1);
    BareEngine engine(sim, selector, 0, 0, 0);
    engine.set_maximum_tbo_h(1500.5f);
    sim.set_array(DataId::flightmodel_engine_engn_running, {0, 1});
    // Engine 1 is marked running, so 3600 seconds use up one hour: 1500.5 falls to the 1499.5
    // expected at the end.
    engine.update(3600);
    description_of(engine).set_status(0.7f);

    DataContainer saved;
    engine.save_state(saved);
    // A description on its own, with the same number, gives the reference set of keys; any extra
    // key saved by the engine would make the sets differ.
    EngineDescription alone(sim, 1, "Engine");
    alone.set_maximum_tbo_h(1500.5);
    DataContainer saved_alone;
    alone.save_state(saved_alone);
    EXPECT_EQ(state_keys(saved), state_keys(saved_alone));
    for (const std::string& key : state_keys(saved)) {
        // rfind with start position 0 can match only at the beginning, so this tests for the
        // prefix.
        EXPECT_EQ(key.rfind("system.engine[1].", 0), 0u) << key;
    }

    // Loading takes its own keys and nothing of the other engine's.
    saved.set_float("system.engine[0].status", 0.2f);
    saved.set_double("system.engine[0].tbo", 3.0);
    FuelSelector selector0(sim, 0);
    BareEngine other(sim, selector0, 0, 0, 0);
    other.set_maximum_tbo_h(1500.5f);
    other.load_state(saved);
    EXPECT_FLOAT_EQ(description_of(other).get_status(), 0.2f);
    EXPECT_DOUBLE_EQ(description_of(other).get_tbo_h(), 3.0);

    BareEngine same(sim, selector, 0, 0, 0);
    same.set_maximum_tbo_h(1500.5f);
    same.load_state(saved);
    EXPECT_FLOAT_EQ(description_of(same).get_status(), 0.7f);
    EXPECT_NEAR(description_of(same).get_tbo_h(), 1499.5, 1e-6);
}

// Engines may be built in any order: each takes its number from its own selector.
TEST_F(EngineConfigurationTest, EngineNumberComesFromTheFuelSelector)
{
    struct Case {
        unsigned first;
        unsigned second;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_array(DataId::flightmodel_engine_engn_running, {0, 1});
        FuelSelector first_selector(host, c.first);
        FuelSelector second_selector(host, c.second);
        BareEngine first(host, first_selector, -2.5f, 0.5f, 1.25f);
        BareEngine second(host, second_selector, 2.5f, 0.5f, 1.25f);

        const struct {
            BareEngine& engine;
            unsigned number;
            // The x position belongs to the build order and the number to the selector, so in the
            // second row engine 1 sits at -2.5.
            float x;
        } built[] = {{first, c.first, -2.5f}, {second, c.second, 2.5f}};
        for (const auto& b : built) {
            EXPECT_EQ(b.engine.get_engine_number(), b.number);
            EXPECT_FLOAT_EQ(b.engine.get_x(), b.x);
            EXPECT_FLOAT_EQ(b.engine.get_y(), 0.5f);
            EXPECT_FLOAT_EQ(b.engine.get_z(), 1.25f);
            EngineDescription& description = description_of(b.engine);
            EXPECT_EQ(description.get_engine_number(), b.number);
            EXPECT_STREQ(description.id(), ("system.engine[" + std::to_string(b.number) + "]").c_str());
            // The running array is {0, 1}, so only the description numbered 1 reports running, in
            // whichever order the two were built.
            EXPECT_EQ(description.is_running(), b.number == 1);
        }
    }
}

TEST_F(EngineConfigurationTest, ForwardsHoursAndHobbsToTheDescription)
{
    FuelSelector selector(sim, 0);
    BareEngine engine(sim, selector, 0, 0, 0);
    engine.set_maximum_tbo_h(1700.25f);
    EngineDescription& description = description_of(engine);
    EXPECT_DOUBLE_EQ(description.get_maximum_tbo_h(), 1700.25);
    // Setting the maximum on a fresh engine also fills the remaining hours.
    EXPECT_DOUBLE_EQ(description.get_tbo_h(), 1700.25);

    TestSystem cylinders(sim);
    cylinders.set_maximum_tbo_h(2000);
    cylinders.set_tbo_h(1900);
    cylinders.running = true;
    // From here the description takes its hours from the referenced system: 1900 replaces its own
    // 1700.25.
    engine.set_tbo_reference_system(cylinders);
    engine.enable_default_hobbs_dref_update();
    EXPECT_TRUE(description.is_running());
    EXPECT_DOUBLE_EQ(description.get_tbo_h(), 1900);

    engine.update(0.5f);
    // Hobbs time is the used hours in seconds: 2000 - 1900 = 100 hours, or 360000 seconds. The
    // tolerance of one second leaves room for the half-second update.
    EXPECT_NEAR(sim.value(DataId::time_hobbs_time), 100.0 * 3600.0, 1.0);
}

// Compares the saved state before and after as text, then checks that the simulator received no
// command and no write to the running array.
TEST_F(EngineConfigurationTest, BaseAutostartDoesNothing)
{
    FuelSelector selector(sim, 0);
    BareEngine engine(sim, selector, 0, 0, 0);
    engine.set_maximum_tbo_h(1000);
    DataContainer before;
    engine.save_state(before);

    // BareEngine does not override autostart, so this call reaches the base version; an override
    // added there would be tested instead, since the call is virtual.
    EngineConfiguration& base = engine;
    base.autostart();

    DataContainer after;
    engine.save_state(after);
    EXPECT_EQ(after.to_string(), before.to_string());
    EXPECT_TRUE(sim.command_calls().empty());
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_running), 0);
}
