/*
 * Checks how a fuel filter clogs with engine running time, how its status turns into hangar texts,
 * messages and blocked tanks in the simulator, and how it cuts the fuel to its own engine. The
 * tests build filters on the fixture's simulated host, set a status or run frames, then read back
 * the filter, the saved state or the host's items. Filters of different engines share the blockage
 * items, and a failure or repair reaches those items through update, so the tests call it before
 * looking there.
 */
#include <string>

#include "../engine/EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/FilteredFuelSupply.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelFilterTest : public EngineFixture
{
protected:
    // Two engines, both stopped, with damages on: a test that needs wear has to start an engine
    // itself.
    void SetUp() override
    {
        EngineFixture::SetUp();
        set_damages(true);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
    }
    // Gives an empty string unless get_message returns a positive number, so a test can compare
    // "no message" directly.
    std::string message(const System& system)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        return system.get_message(buffer) > 0 ? buffer : "";
    }
    // Relies on the block items having consecutive ids: tank 8 is read at
    // operation_failures_rel_fuel_block0 + 8.
    int blockage(int tank) const
    {
        return static_cast<int>(sim.value(static_cast<DataId>(DataId::operation_failures_rel_fuel_block0 + tank)));
    }
};

} // namespace

TEST_F(FuelFilterTest, HangarTextsAndMessagesFollowTheStatus)
{
    FuelFilter filter(0, sim, 200.0);
    EXPECT_STREQ(filter.id(), "system.fuel.filter");
    EXPECT_STREQ(filter.name(), "Fuel Filter #1");
    MaintenanceAction& job = *filter.get_overhaul_action();
    refresh_texts(filter);
    EXPECT_STREQ(job.get_action_label(), "Change");
    EXPECT_FLOAT_EQ(job.get_price(), 100.0f);
    struct Case {
        float status;
        const char* text;
        bool available;
    };
    // The values sit on both sides of the limits: 0.86 is still clean, 0.85 and 0.51 are clogging,
    // 0.5 is already clogged. The job is offered, and urgent, as soon as the text is no longer
    // "Clean".
    for (const Case& c : {Case{0.86f, "Clean", false}, Case{0.85f, "Clogging", true}, Case{0.51f, "Clogging", true},
                          Case{0.5f, "Clogged", true}}) {
        filter.set_status(c.status);
        refresh_texts(filter);
        EXPECT_STREQ(job.get_status_string(), c.text) << c.status;
        EXPECT_EQ(job.is_available(), c.available) << c.status;
        EXPECT_EQ(job.is_urgent(), c.available) << c.status;
    }

    // The warning starts below 0.2, not at it, long after the hangar text has changed to "Clogged"
    // at 0.5.
    filter.set_status(0.2f);
    EXPECT_EQ(message(filter), "");
    filter.set_status(0.19f);
    EXPECT_EQ(message(filter), "The fuel filter #1 is getting too dirty. Replace it before the next flight.");
    EXPECT_EQ(filter.get_message_type(), 3);
    filter.set_status(0.0f);
    // The failure is checked after an update at status 0. One failed filter blocks tank items 0
    // and 8 alike, not just the one with its engine's number.
    filter.update(0.1f);
    EXPECT_TRUE(filter.is_failing());
    EXPECT_EQ(message(filter),
              "The fuel filter #1 is too dirty to provide the minimum fuel pressure required. "
              "Change it in the hangar. Next time, check it before takeoff");
    EXPECT_EQ(filter.get_message_type(), 2);
    EXPECT_EQ(blockage(0), 6);
    EXPECT_EQ(blockage(8), 6);

    SystemsRepairVisitor repair;
    filter.accept(repair);
    EXPECT_FALSE(filter.is_failing());
    // The repair clears the failing flag at once, but the blockage goes back to 0 with the next
    // update.
    filter.update(0.1f);
    EXPECT_EQ(blockage(8), 0);
}

TEST_F(FuelFilterTest, ClogsByRunningTimeOfAnyEngineWhileDamagesAreOn)
{
    FuelFilter first(0, sim, 200.0);
    FuelFilter second(1, sim, 200.0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1);
    first.update(1.0f); // arms the running-time counter
    second.update(1.0f);
    // 36 steps of 100 s make 3600 s; of a life of 200 h = 720000 s that is 0.005. The one second
    // of the arming update would be about 0.0000014, which the tolerance of 0.00001 hides either
    // way.
    for (int i = 0; i < 36; ++i) {
        first.update(100.0f);
        second.update(100.0f);
    }
    EXPECT_NEAR(first.get_status(), 1.0f - 0.005f, 1e-5) << "3600 s of a 200 h life";
    EXPECT_NEAR(second.get_status(), 1.0f - 0.005f, 1e-5) << "one engine of two running clogs both";

    set_damages(false);
    first.update(3600.0f);
    EXPECT_NEAR(first.get_status(), 1.0f - 0.005f, 1e-5) << "no damages, no clogging";

    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 0);
    set_damages(true);
    // Two updates, because if the first one merely armed the counter, the second would still show
    // any time wrongly counted.
    first.update(3600.0f);
    first.update(3600.0f);
    EXPECT_NEAR(first.get_status(), 1.0f - 0.005f, 1e-5) << "engines stopped";
}

TEST_F(FuelFilterTest, TwinFiltersKeepTheirOwnStateAndReadTheSharedKeyWhenAbsent)
{
    FuelFilter first(0, sim, 200.0);
    FuelFilter second(1, sim, 200.0);
    // The first filter's id has no engine number while the second's has its index, so the keys
    // differ and both fit in one container.
    EXPECT_STREQ(second.id(), "system.engine[1].fuel.filter");
    EXPECT_STREQ(second.name(), "Fuel Filter #2");
    first.set_status(0.9f);
    second.set_status(0.3f);
    DataContainer state;
    first.save_state(state);
    second.save_state(state);

    FuelFilter first_loaded(0, sim, 200.0);
    FuelFilter second_loaded(1, sim, 200.0);
    first_loaded.load_state(state);
    second_loaded.load_state(state);
    EXPECT_FLOAT_EQ(first_loaded.get_status(), 0.9f);
    EXPECT_FLOAT_EQ(second_loaded.get_status(), 0.3f);

    // A file from before the engines had keys of their own.
    DataContainer old;
    old.set_float("system.fuel.filter.status", 0.6f);
    old.set_bool("system.fuel.filter.isfailing", false);
    // Finding no key of its own, the second filter takes 0.6 from the shared one. The fallback is
    // for reading: the id does not change, and the next save writes the engine's own key.
    FuelFilter second_old(1, sim, 200.0);
    second_old.load_state(old);
    EXPECT_FLOAT_EQ(second_old.get_status(), 0.6f);
    EXPECT_STREQ(second_old.id(), "system.engine[1].fuel.filter");
    DataContainer resaved;
    second_old.save_state(resaved);
    EXPECT_TRUE(resaved.has_key("system.engine[1].fuel.filter.status"));
    EXPECT_FALSE(resaved.has_key("system.fuel.filter.status"));
}

TEST_F(FuelFilterTest, AWorkingFilterNeverClearsAnotherOnesBlockageAndOnlyTheClogOneStarves)
{
    FuelFilter first(0, sim, 200.0);
    FuelFilter second(1, sim, 200.0);
    second.set_status(0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        // Both filters update in each frame, and the working one must not write a 0 that undoes
        // the other's 6.
        first.update(0.1f);
        second.update(0.1f);
        if (frame > 0) {
            EXPECT_EQ(blockage(0), 6) << "the second engine's filter is clogged, whatever the order";
        }
    }
    // Two filters over three frames make six updates but three writes, so they settle on one
    // common value per frame instead of each writing its own.
    EXPECT_EQ(sim.write_count(DataId::operation_failures_rel_fuel_block3), 3) << "written once a frame";

    RatioProvider selector;
    selector.set_ratio(1.0f);
    FixedMixture mixture;
    RatioProvider power;
    FixedRpm rpm;
    FuelPump pump_a(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    FuelPump pump_b(1, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    // Each supply joins the common selector with one filter, so the lines follow their own
    // engine's filter and not the blockage items both share.
    FilteredFuelSupply supply_a(selector, first);
    FilteredFuelSupply supply_b(selector, second);
    FuelSystem lines_a(sim, rpm, pump_a, supply_a);
    FuelSystem lines_b(sim, rpm, pump_b, supply_b);
    // Running engines burn off what the lines hold, and 100 frames of 0.1 s give them 10 s for it.
    sim.set_array(DataId::flightmodel_engine_engn_running, {1, 1});
    for (int frame = 0; frame < 100; ++frame) {
        lines_a.update(0.1f);
        lines_b.update(0.1f);
    }
    EXPECT_FLOAT_EQ(lines_a.get_ratioprovider_value(), 1.0f);
    EXPECT_FLOAT_EQ(lines_b.get_ratioprovider_value(), 0.0f);

    SystemsRepairVisitor repair;
    second.accept(repair);
    // Both filters update again, since the shared item may drop to 0 only when neither of them is
    // clogged.
    first.update(0.1f);
    second.update(0.1f);
    EXPECT_EQ(blockage(5), 0);
}
