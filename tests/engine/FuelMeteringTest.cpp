/*
 * Checks the equipment choices that shape an engine's fuel flow: injector sets with a flow offset
 * for each cylinder, and metering types that supply the base flow. Both containers hold a list and
 * a current index, and a maintenance job moves the index to the next entry. The tests run that job
 * directly or book it, then read the index, the data of the chosen entry, the job's texts and the
 * published or stored values. Entries have to be added before a stored state is loaded, because
 * the index is checked against them.
 */
#include <string>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/ValueProvider.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/MultipleFuelFlowProviders.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelMeteringTest : public EngineFixture
{
protected:
    // The injected models' two sets; Tuned shakes more lean of peak.
    void add_injector_kits(FuelFlowSpreadsContainer& kits)
    {
        FuelFlowSpread& factory = kits.add_ff_spread_usg("Factory", 700);
        factory.add_ff_spread_usg(1, -0.4f);
        factory.add_ff_spread_usg(2, 0.4f);
        FuelFlowSpread& tuned = kits.add_ff_spread_usg("Tuned", 1249);
        tuned.add_ff_spread_usg(1, 0.1f);
        tuned.add_ff_spread_usg(2, 0.0f);
        tuned.add_ff_spread_usg(3, -0.1f);
        // With the fixture's difference of -25, midway on this curve, Tuned gives 1.5. Factory has
        // no curve and stays at 1.
        tuned.set_vibrations_ratio(egt_diff, {{-50, 2}, {0, 1}});
    }
    // The job is given a step of 0, so the second that passes comes from the clock alone. Call it
    // before reading the job's texts and price, which depend on the current selection.
    void refresh(MaintenanceAction& job)
    {
        clock += 1;
        job.update(0);
    }

    // The curves read this provider again on each call, so it must outlive the kits; as a fixture
    // member it does.
    ValueProvider egt_diff{-25};
};

} // namespace

TEST_F(FuelMeteringTest, SpreadConvertsGallonsAndShakesByItsCurve)
{
    FuelFlowSpread carburettor("Carburetor");
    carburettor.add_ff_spread_usg(1, -0.4f);
    carburettor.add_ff_spread_usg(4, 1.0f);
    ASSERT_EQ(carburettor.get_ff_spread_data().size(), 2u);
    EXPECT_EQ(carburettor.get_ff_spread_data()[0].cylinder, 1u);
    // -0.4 gallons an hour times 0.000757 gives -0.0003028 kg/s. The sign is kept: a negative
    // spread means less fuel for that cylinder.
    EXPECT_NEAR(carburettor.get_ff_spread_data()[0].ff_spread_kgs, -0.000302800f, 1e-9f);
    EXPECT_EQ(carburettor.get_ff_spread_data()[1].cylinder, 4u);
    EXPECT_NEAR(carburettor.get_ff_spread_data()[1].ff_spread_kgs, 0.000757f, 1e-9f);
    EXPECT_STREQ(carburettor.get_name(), "Carburetor");
    EXPECT_FLOAT_EQ(carburettor.get_vibrations_ratio(), 1.0f) << "no curve";

    carburettor.set_vibrations_ratio(egt_diff, {{-50, 2}, {0, 1}});
    EXPECT_FLOAT_EQ(carburettor.get_ratioprovider_value(), 1.5f);
    // -80 lies beyond the curve's first point at -50, so the ratio stays at 2 and does not climb
    // on.
    egt_diff.set_value(-80);
    EXPECT_FLOAT_EQ(carburettor.get_vibrations_ratio(), 2.0f) << "held end value";
}

TEST_F(FuelMeteringTest, InjectorJobFitsTheNextSet)
{
    // Index 1 appears as it is in the job's id but as engine #2 in its label.
    FuelFlowSpreadsContainer kits(sim, 1);
    add_injector_kits(kits);
    kits.update(0.1f);
    EXPECT_EQ(kits.get_ff_spread_data().size(), 2u) << "Factory";
    EXPECT_FLOAT_EQ(kits.get_vibrations_ratioprovider().get_ratioprovider_value(), 1.0f);
    MaintenanceAction* job = kits.get_switch_action();
    ASSERT_NE(job, nullptr);
    refresh(*job);
    EXPECT_STREQ(job->get_id(), "systems.stoichmonitor[1].set_injector_action[0]");
    EXPECT_STREQ(job->get_item_label(), "Eng. #2 Injectors type");
    EXPECT_STREQ(job->get_action_label(), "Use Tuned");
    EXPECT_STREQ(job->get_description(), "Mount Tuned kit");
    EXPECT_STREQ(job->get_status_string(), "Factory inj. currently in use");
    // The price belongs to Factory, the set in use, although the job mounts Tuned.
    EXPECT_FLOAT_EQ(job->get_price(), 700.0f);
    EXPECT_EQ(job->get_required_minutes(), 180u);
    EXPECT_EQ(job->get_group_id(), 21u);

    ASSERT_TRUE(job->execute());
    kits.update(0.1f);
    EXPECT_EQ(kits.get_current_index(), 1);
    EXPECT_EQ(kits.get_ff_spread_data().size(), 3u);
    EXPECT_FLOAT_EQ(kits.get_vibrations_ratioprovider().get_ratioprovider_value(), 1.5f);
    // The job has to be fetched again after a switch: each set has its own, as the number at the
    // end of the id shows.
    job = kits.get_switch_action();
    refresh(*job);
    EXPECT_STREQ(job->get_id(), "systems.stoichmonitor[1].set_injector_action[1]");
    EXPECT_STREQ(job->get_action_label(), "Use Factory");
    EXPECT_STREQ(job->get_status_string(), "Tuned inj. currently in use");
    EXPECT_FLOAT_EQ(job->get_price(), 1249.0f) << "the set in use";
    job->execute();
    EXPECT_EQ(kits.get_current_index(), 0) << "after the last comes the first";
}

TEST_F(FuelMeteringTest, PublishedSelections)
{
    FuelFlowSpreadsContainer kits(sim, 0);
    add_injector_kits(kits);
    ValueProvider conventional(0.01f);
    ValueProvider automatic(0.008f);
    MultipleFuelFlowProviders metering(sim, 1);
    metering.add_ff_provider(conventional, "Conventional");
    metering.add_ff_provider(automatic, "AMC");
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    // Both are published before the switch. The host stores functions and calls them on reading,
    // so the metering index shows 1 afterwards without publishing again.
    kits.accept(publisher);
    metering.accept(publisher);
    metering.get_switch_action()->execute();
    const std::string p = InternalDataPublisher::PREFIX;
    EXPECT_EQ(host.ints.at(p + "systems.engine[0].injectors/selected")(), 0);
    EXPECT_EQ(host.ints.at(p + "systems.engine[1].mixtureprovider/selected")(), 1);
}

TEST_F(FuelMeteringTest, StoredInjectorSetAndJobInProgressSurviveAReload)
{
    DataContainer state;
    {
        FuelFlowSpreadsContainer kits(sim, 0);
        add_injector_kits(kits);
        // The first job runs at once and mounts Tuned. The second, now the one that leads back to
        // Factory, is booked for 60 s later, so the saved state holds both an index and an open
        // job.
        kits.get_switch_action()->execute();
        kits.get_switch_action()->enqueue(clock + 60);
        kits.update(0.1f);
        kits.save_state(state);
    }
    EXPECT_EQ(state.get_int("systems.engine[0].spreadindex"), 1);
    FuelFlowSpreadsContainer loaded(sim, 0);
    add_injector_kits(loaded);
    loaded.load_state(state);
    EXPECT_EQ(loaded.get_ff_spread_data().size(), 3u) << "Tuned before the first update";
    // 60 s until the booked start and 180 minutes of work. The job moves on by one stage per
    // update, so a single update would not finish it, however far the clock has gone.
    clock += 60 + 180 * 60;
    // Queued, in work, done.
    for (int i = 0; i < 3; ++i) {
        loaded.update(0.1f);
    }
    EXPECT_EQ(loaded.get_current_index(), 0) << "the booked job completed after the reload";

    // With two sets the valid indexes are 0 and 1. The values just outside fall back to the first
    // set and log the key once each.
    for (int stored : {2, -1}) {
        state.set_int("systems.engine[0].spreadindex", stored);
        FuelFlowSpreadsContainer damaged(sim, 0);
        add_injector_kits(damaged);
        damaged.load_state(state);
        EXPECT_EQ(damaged.get_current_index(), 0) << stored;
        EXPECT_EQ(damaged.get_ff_spread_data().size(), 2u);
    }
    EXPECT_EQ(logger.count("systems.engine[0].spreadindex"), 2);

    // A container without sets can be updated, but its switch action is null, so callers must
    // check it.
    FuelFlowSpreadsContainer empty(sim, 0);
    empty.update(0.1f);
    EXPECT_TRUE(empty.get_ff_spread_data().empty());
    EXPECT_EQ(empty.get_switch_action(), nullptr);
}

TEST_F(FuelMeteringTest, MeteringTypesSwitchTheBaseFlow)
{
    ValueProvider conventional(0.01f);
    ValueProvider automatic(0.008f);
    MultipleFuelFlowProviders metering(sim, 0);
    metering.add_ff_provider(conventional, "Conventional");
    metering.add_ff_provider(automatic, "AMC");
    // The type added first is in use until a job or a loaded state changes it.
    EXPECT_FLOAT_EQ(metering.get_valueprovider_value(), 0.01f);
    MaintenanceAction& job = *metering.get_switch_action();
    refresh(job);
    EXPECT_STREQ(job.get_id(), "systems.engine[0].mixtureprovider.switch_action");
    EXPECT_STREQ(job.get_item_label(), "Mixture control type");
    EXPECT_STREQ(job.get_action_label(), "Use AMC");
    EXPECT_STREQ(job.get_description(), "Change Fuel Metering Type #1");
    EXPECT_STREQ(job.get_status_string(), "Conventional");
    EXPECT_FLOAT_EQ(job.get_price(), 4500.0f);
    EXPECT_EQ(job.get_required_minutes(), 120u);

    // The switch takes effect without an update: index and base flow change as soon as the job has
    // run.
    job.execute();
    EXPECT_EQ(metering.get_current_index(), 1);
    EXPECT_FLOAT_EQ(metering.get_valueprovider_value(), 0.008f);
    DataContainer state;
    metering.save_state(state);
    EXPECT_EQ(state.get_int("systems.engine[0].mixtureprovider.index"), 1);
    MultipleFuelFlowProviders loaded(sim, 0);
    loaded.add_ff_provider(conventional, "Conventional");
    loaded.add_ff_provider(automatic, "AMC");
    loaded.load_state(state);
    EXPECT_EQ(loaded.get_current_index(), 1);

    // Index 5 is past the single type added here, so the first one is kept and the key is logged.
    state.set_int("systems.engine[0].mixtureprovider.index", 5);
    MultipleFuelFlowProviders damaged(sim, 0);
    damaged.add_ff_provider(conventional, "Conventional");
    damaged.load_state(state);
    EXPECT_EQ(damaged.get_current_index(), 0);
    EXPECT_EQ(logger.count("systems.engine[0].mixtureprovider.index"), 1);
}

TEST_F(FuelMeteringTest, MeteringWithoutTypesIsEmptyAndStill)
{
    MultipleFuelFlowProviders metering(sim, 2);
    // Unlike the injector container, this one has a job even when empty. Running it reports
    // success, yet the index stays at 0 and the flow is 0.
    MaintenanceAction& job = *metering.get_switch_action();
    refresh(job);
    EXPECT_STREQ(job.get_status_string(), "");
    EXPECT_TRUE(job.execute());
    EXPECT_EQ(metering.get_current_index(), 0);
    EXPECT_FLOAT_EQ(metering.get_valueprovider_value(), 0.0f);
    EXPECT_STREQ(job.get_description(), "Change Fuel Metering Type #3");
}
