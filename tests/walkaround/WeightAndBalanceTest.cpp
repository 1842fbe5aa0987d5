/*
 * Exercises the weight-and-balance model against a fake simulator, from single envelopes, load
 * stations and tanks up to the whole WeightAndBalance. Loads and quantities are set on the
 * stations, the model sums weights and moments (weight times arm) into a CG arm, and
 * apply_changes() writes payload, fuel and CG to the host. Activation rules, played by Switch
 * objects, take tanks, envelopes and extra weights in and out while a test runs. Most expected
 * numbers follow from the loads that the WeightAndBalanceTest constructor sets, so a change there
 * moves results in many tests.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "StateKeys.h"
#include "WalkaroundFixture.h"
#include "core/DataContainer.h"
#include "core/ISystemVisitor.h"
#include "walkaround/LoadStationOptionActivationRule.h"
#include "walkaround/ThrandaPeopleCountProvider.h"
#include "walkaround/WBCustomSliderActivation.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR::WalkaroundTest {
namespace {

using Helpers::lbs_to_kg;

// The outline an aircraft definition walks: forward limit up, upper limit aft, aft limit down.
CGEnvelope* example_envelope(float empty_lbs)
{
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(in_to_m(82.0f), lbs_to_kg(empty_lbs));
    envelope->add_cg_ref(in_to_m(82.0f), lbs_to_kg(2375.0f));
    // From 82 to 89 in the upper limit climbs 375 lbs over 7 in, about 53.57 lbs per inch, so at
    // 85 in it stands at 2375 + 3 * 53.57 = 2535.7 lbs.
    envelope->add_cg_ref(in_to_m(89.0f), lbs_to_kg(2750.0f));
    envelope->add_cg_ref(in_to_m(91.5f), lbs_to_kg(2750.0f));
    envelope->add_cg_ref(in_to_m(91.5f), lbs_to_kg(empty_lbs));
    return envelope;
}

TEST(CGEnvelopeTest, ExampleEnvelopeEdges)
{
    std::unique_ptr<CGEnvelope> envelope(example_envelope(1500.0f));
    // The two vertical edges differ: an arm of 91.5 in, exactly on the aft edge, is inside at 2749
    // lbs, while 82.0 in on the forward edge is outside at both weights tried.
    struct Case {
        float arm_in;
        float lbs;
        bool inside;
    } cases[] = {
        {85.0f, 2500.0f, true},  {85.0f, 2540.0f, false}, // limit there 2535.7 lbs
        {91.5f, 2749.0f, true},  {91.5f, 2750.0f, false}, // on the limit is outside
        {82.0f, 1600.0f, false}, {82.0f, 2000.0f, false}, // vertical forward edge
        {81.9f, 2000.0f, false}, {91.6f, 2000.0f, false}, // arm range
        {88.0f, 2751.0f, false}, {88.0f, 1600.0f, true},
    };
    for (const Case& c : cases) {
        // The rows go through the same conversions as the outline, so 91.5 in and 2750 lbs give
        // the identical floats and the edge rows test equality, not rounding.
        EXPECT_EQ(envelope->is_in_envelope(in_to_m(c.arm_in), lbs_to_kg(c.lbs)), c.inside)
            << c.arm_in << " in, " << c.lbs << " lbs";
    }
    EXPECT_FALSE(CGEnvelope().is_in_envelope(1.0f, 1.0f)) << "no point holds no loading";
    // Points keep the order in which they were added, and they can be read back in inches and
    // pounds although they were given in metres and kilograms.
    EXPECT_NEAR(envelope->cgrefs()[2].arm_inches, 89.0f, 1e-3f);
    EXPECT_NEAR(envelope->cgrefs()[2].weight_lbs, 2750.0f, 1e-2f);
}

TEST(LoadStationTest, IdPeopleAndOverweight)
{
    // The id is the name in lower case with spaces turned into underscores; other characters such
    // as brackets stay.
    EXPECT_EQ(LoadStation("Baggage (Ext)", 1.0f, 0.0f, 1).id(), "baggage_(ext)");
    EXPECT_EQ(LoadStation("Extra Empty Weight", 1.0f, 0.0f, 1).id(), "extra_empty_weight");

    LoadStation seats("Rear Seats", 2.0f, 100.0f, 3);
    LoadStation bags("Baggage", 3.0f, 0.0f, 3, LoadStationType::Baggage);
    // Both stations get the same load, so their differing results come from the type and the
    // maximum weight alone.
    for (LoadStation* station : {&seats, &bags}) {
        station->set_stowage_weight_kg(0, 80.0f);
        station->set_stowage_weight_kg(2, 65.0f);
        station->set_stowage_weight_kg(3, 500.0f); // past the count: ignored
    }
    // Stowages 0 and 2 are loaded and 1 is empty, which makes two people. The weight is 80 + 65 =
    // 145 kg, over the maximum of 100, and the moment 145 * 2.0 = 290.
    EXPECT_EQ(seats.get_people_count(), 2u);
    EXPECT_EQ(bags.get_people_count(), 0u);
    EXPECT_FLOAT_EQ(seats.get_weight_kg(), 145.0f);
    EXPECT_FLOAT_EQ(seats.get_moment_kgm(), 290.0f);
    EXPECT_EQ(seats.get_stowage_weight_kg(3), 0.0f);
    EXPECT_TRUE(seats.is_overweight());
    EXPECT_FALSE(bags.is_overweight()) << "maximum 0 means none";
}

// The common aircraft: 1000 kg empty at 2.0 m, 80 kg in the front seats, 20 kg of baggage, and 50
// and 20 kg of fuel. It has no envelope until a test adds one.
class WeightAndBalanceTest : public WalkaroundFixture
{
protected:
    WeightAndBalanceTest()
    {
        sim.set_value(DataId::aircraft_weight_acf_m_empty, 1000.0);
        // The fuel has to be in the host before the tanks are built, because a FuelStation takes
        // its starting quantity from there.
        sim.set_array(DataId::flightmodel_weight_m_fuel, {50.0, 20.0});
        // These limits lie 1.0 apart, so a position within the envelope's arm range, as a fraction
        // r, is written as simply -0.5 + r.
        sim.set_value(DataId::aircraft_overflow_acf_cgz_fwd, -0.5);
        sim.set_value(DataId::aircraft_overflow_acf_cgz_aft, 0.5);
        wandb.set_empty_weight_cg(2.0f);
        front = new LoadStation("Front Seats", 1.0f, 200.0f, 2);
        bags = new LoadStation("Baggage", 3.0f, 50.0f, 1, LoadStationType::Baggage);
        // The last argument is the tank's index in the host's fuel array.
        left = new FuelStation(sim, "Left", 2.5f, 100.0f, 0);
        right = new FuelStation(sim, "Right", 2.5f, 100.0f, 1);
        wandb.add_load_station(*front);
        wandb.add_load_station(*bags);
        wandb.add_fuel_station(*left);
        wandb.add_fuel_station(*right);
        front->set_stowage_weight_kg(0, 80.0f);
        bags->set_stowage_weight_kg(0, 20.0f);
    }
    // Arms 1.5 to 3.0 m, up to 1500 kg.
    CGEnvelope& add_envelope(float max_kg = 1500.0f, float min_arm = 1.5f, float max_arm = 3.0f)
    {
        auto* envelope = new CGEnvelope();
        envelope->add_cg_ref(min_arm, 500.0f);
        envelope->add_cg_ref(min_arm + 0.1f, max_kg);
        envelope->add_cg_ref(max_arm, max_kg);
        envelope->add_cg_ref(max_arm, 500.0f);
        wandb.add_cg_envelope(*envelope);
        return *envelope;
    }
    double written_cg() const { return sim.value(DataId::flightmodel_misc_cgz_ref_to_default); }

    WeightAndBalance wandb{sim};
    LoadStation* front;
    LoadStation* bags;
    FuelStation* left;
    FuelStation* right;
};

TEST_F(WeightAndBalanceTest, WeightsMomentsAndCg)
{
    EXPECT_EQ(front->index(), 0u);
    EXPECT_EQ(bags->index(), 1u);
    EXPECT_FLOAT_EQ(wandb.get_payload_kg(), 100.0f);
    EXPECT_FLOAT_EQ(wandb.get_fuel_kg(), 70.0f);
    EXPECT_FLOAT_EQ(wandb.get_tow_kg(), 1170.0f);
    // (1000*2 + 80*1 + 20*3 + 70*2.5) / 1170
    EXPECT_NEAR(wandb.get_cg_arm_m(), 2315.0f / 1170.0f, 1e-5f);
    // One loaded seat counts as one person; the baggage, though loaded, adds nobody.
    EXPECT_EQ(wandb.get_people_count(), 1u);

    Switch fitted;
    // The pod adds 30 kg and 30 * 4 = 120 to the moment, giving 2435 / 1200. It counts as empty
    // weight, not as payload.
    auto* pod = new ExtraWeight(30.0f, 4.0f);
    pod->add_activation_controller(fitted);
    wandb.add_extra_empty_weight(*pod);
    EXPECT_FLOAT_EQ(wandb.get_real_empty_kg(), 1030.0f);
    EXPECT_NEAR(wandb.get_cg_arm_m(), 2435.0f / 1200.0f, 1e-5f);
    // A rule takes effect at the next reading, without an update() in between.
    fitted.on = false;
    EXPECT_FLOAT_EQ(wandb.get_real_empty_kg(), 1000.0f);

    Switch tank_rule;
    right->add_activation_controller(tank_rule);
    // Without the right tank, 20 kg and a moment of 20 * 2.5 = 50 drop out of the first sum: 2265
    // / 1150. The pod is already switched off.
    tank_rule.on = false;
    EXPECT_FLOAT_EQ(wandb.get_fuel_kg(), 50.0f);
    EXPECT_NEAR(wandb.get_cg_arm_m(), 2265.0f / 1150.0f, 1e-5f);

    sim.set_value(DataId::aircraft_weight_acf_m_empty, 0.0);
    wandb.set_empty_weight_cg(0.0f);
    // Payload of -100 kg and fuel of 50 + 30 kg, with no empty weight, make a total of -20 kg.
    front->set_stowage_weight_kg(0, -100.0f);
    bags->set_stowage_weight_kg(0, 0.0f);
    tank_rule.on = true;
    right->set_quantity(30.0f, FuelUnit::Kg);
    EXPECT_EQ(wandb.get_cg_arm_m(), 0.0f) << "a weight of 0 or less has no arm";
}

TEST_F(WeightAndBalanceTest, EnvelopeRangeIgnoresDisabledEnvelopes)
{
    // With no envelope there is nothing to exceed, so the loading counts as inside and the maximum
    // take-off weight reads 0.
    EXPECT_TRUE(wandb.is_in_envelope()) << "no envelope";
    EXPECT_EQ(wandb.get_mtow_kg(), 0.0f);
    add_envelope(1500.0f, 1.5f, 3.0f);
    Switch variant;
    add_envelope(3000.0f, 0.5f, 4.0f).add_activation_controller(variant);
    variant.on = false;
    EXPECT_FLOAT_EQ(wandb.get_mtow_kg(), 1500.0f);
    EXPECT_FLOAT_EQ(wandb.get_min_cg_arm_m(), 1.5f);
    EXPECT_FLOAT_EQ(wandb.get_max_cg_arm_m(), 3.0f);
    EXPECT_TRUE(wandb.is_in_envelope());
    // The extra 400 kg raise the total from 1170 to 1570 kg, above the 1500 kg top of the one
    // envelope in force.
    front->set_stowage_weight_kg(1, 400.0f);
    EXPECT_FALSE(wandb.is_in_envelope());
    // With both envelopes active, the range is taken over the two together: the highest weight and
    // the lowest arm.
    variant.on = true;
    EXPECT_FLOAT_EQ(wandb.get_mtow_kg(), 3000.0f);
    EXPECT_FLOAT_EQ(wandb.get_min_cg_arm_m(), 0.5f);
}

TEST_F(WeightAndBalanceTest, ApplyCapsPayloadAndClampsCg)
{
    add_envelope(1000.0f, 1.5f, 3.0f);
    // Payload becomes 80 + 1200 + 20 = 1300 kg, over the cap of 1.1 * 1000, so 1100 is written.
    front->set_stowage_weight_kg(1, 1200.0f);
    left->set_quantity(40.0f, FuelUnit::Kg);
    wandb.apply_changes();
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 1100.0f) << "1.1 x the heaviest point";
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fuel, 0), 40.0f);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fuel, 1), 20.0f);

    // The position is (arm - 1.5) / 1.5, held between 0.1 and 1.1. The first row gives an arm near
    // -20.6 m and a position near -14.7, which becomes 0.1; the second lies just as far beyond the
    // other end.
    struct Case {
        float empty_arm;
        double cg;
    } cases[] = {
        {-50.0f, -0.5 + 0.1}, // forward of the envelope: 0.1 of the range, not its end
        {50.0f, -0.5 + 1.1},  // aft: at most 1.1
    };
    for (const Case& c : cases) {
        wandb.set_empty_weight_cg(c.empty_arm);
        wandb.apply_cg();
        EXPECT_NEAR(written_cg(), c.cg, 1e-5) << c.empty_arm;
    }
    // Back to a loading inside the range: 2290 / 1160 = 1.974 m gives a position of 0.316, written
    // unclamped as about -0.184.
    front->set_stowage_weight_kg(1, 0.0f);
    wandb.set_empty_weight_cg(2.0f);
    wandb.apply_cg();
    const double ratio = (wandb.get_cg_arm_m() - 1.5) / 1.5;
    EXPECT_NEAR(written_cg(), -0.5 + ratio, 1e-5);
}

TEST_F(WeightAndBalanceTest, WithoutEnvelopeNoCapAndNoCg)
{
    // The payload of 1300 kg goes out in full here, as the cap is derived from an envelope.
    front->set_stowage_weight_kg(1, 1200.0f);
    wandb.apply_changes();
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 1300.0f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 0);

    // Two points at the same arm leave nothing to divide the CG position by, so the CG is not
    // written, just as with no envelope.
    auto* line = new CGEnvelope(); // zero span
    line->add_cg_ref(2.0f, 500.0f);
    line->add_cg_ref(2.0f, 1500.0f);
    wandb.add_cg_envelope(*line);
    wandb.apply_changes();
    EXPECT_EQ(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 0);
}

TEST_F(WeightAndBalanceTest, NegativePayloadIsNotWritten)
{
    // The payload is -300 + 20 = -280 kg.
    front->set_stowage_weight_kg(0, -300.0f);
    wandb.apply_changes();
    EXPECT_EQ(sim.value(DataId::flightmodel_weight_m_fixed), 0.0);
}

// Stands outside the fixture because it needs a model without any load station: an envelope alone
// leads to no payload or CG write, while the tank is still written.
TEST(WeightAndBalanceShapeTest, NoItemsWritesOnlyTanks)
{
    FakeSimAdapter sim;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_array(DataId::flightmodel_weight_m_fuel, {10.0});
    WeightAndBalance wandb(sim);
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(1.0f, 500.0f);
    envelope->add_cg_ref(2.0f, 900.0f);
    wandb.add_cg_envelope(*envelope);
    wandb.add_fuel_station(*new FuelStation(sim, "Main", 1.5f, 100.0f, 0));
    wandb.apply_changes();
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fixed), 0);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 0);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fuel), 1);
}

TEST_F(WeightAndBalanceTest, EngineRunningOrMovingBlocksApplyButWritesCg)
{
    add_envelope();
    // A Switch starts switched on, so this engine is running from the moment it is registered.
    Switch engine;
    wandb.add_limiting_runnable(engine);
    wandb.apply_changes();
    EXPECT_FALSE(wandb.can_be_edited());
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fixed), 0);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fuel), 0);
    // While editing is blocked, each update() writes the CG, one write per call; the refused apply
    // before it added none.
    wandb.update(0.1f);
    wandb.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 2);
    // The block reaches the tanks too: the quantity set here is dropped.
    left->set_quantity(5.0f, FuelUnit::Kg);
    EXPECT_FLOAT_EQ(left->get_quantity(FuelUnit::Kg), 50.0f) << "not editable while the engine runs";

    engine.on = false;
    sim.set_value(DataId::flightmodel_position_groundspeed, 3.0);
    EXPECT_FALSE(wandb.can_be_edited());
    sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
    EXPECT_TRUE(wandb.can_be_edited());
    wandb.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_misc_cgz_ref_to_default), 2) << "parked: only an apply writes";
}

// The figures follow from 3.785 litres to the gallon, 0.72 kg to the litre and 2.206 lbs to the
// kilogram: 40 USG are 151.4 l, and these 109.008 kg.
TEST_F(WeightAndBalanceTest, DefaultFuelBurnUnits)
{
    wandb.set_default_fuel_burn(40.0f, FuelUnit::USG);
    EXPECT_NEAR(wandb.get_default_fuel_burn(FuelUnit::Lt), 151.4f, 1e-3f);
    EXPECT_NEAR(wandb.get_default_fuel_burn(FuelUnit::USG), 40.0f, 1e-4f);
    EXPECT_NEAR(wandb.get_default_fuel_burn(FuelUnit::Kg), 109.008f, 1e-3f);
    wandb.set_default_fuel_burn(72.0f, FuelUnit::Kg);
    EXPECT_NEAR(wandb.get_default_fuel_burn(FuelUnit::Lt), 100.0f, 1e-3f);
    wandb.set_default_fuel_burn(220.6f, FuelUnit::Lbs);
    EXPECT_NEAR(wandb.get_default_fuel_burn(FuelUnit::Lbs), 220.6f, 1e-3f);
    wandb.set_fuel_unit(FuelUnit::Lt);
    EXPECT_STREQ(wandb.get_fuel_unit_string(), "Lt");
}

TEST_F(WeightAndBalanceTest, LandingPredictionNeverBelowEmpty)
{
    Switch off;
    // A tank that is switched off takes no share, so the burn is divided by two and not by three.
    off.on = false;
    auto* third = new FuelStation(sim, "Aux", 2.0f, 100.0f, 2);
    third->add_activation_controller(off);
    wandb.add_fuel_station(*third);
    // In the second row each tank owes 30 kg; right holds just 20, so left gives the other 10 as
    // well and ends at 50 - 40 = 10.
    struct Case {
        float burn_per_hour;
        float minutes;
        float left;
        float right;
    } cases[] = {
        {30.0f, 60.0f, 35.0f, 5.0f}, // an even share from each
        {60.0f, 60.0f, 10.0f, 0.0f}, // right gives 20, left carries the rest
        {600.0f, 60.0f, 0.0f, 0.0f}, // more than aboard
        {0.0f, 60.0f, 50.0f, 20.0f},
    };
    for (const Case& c : cases) {
        // A fresh clone for each row, because the transformation uses up the fuel of the model it
        // is called on.
        auto landing = wandb.clone();
        landing->transform_to_landing_wandb(c.burn_per_hour, c.minutes, FuelUnit::Kg);
        EXPECT_NEAR(landing->fuel_stations()[0]->get_quantity(FuelUnit::Kg), c.left, 1e-4f) << c.burn_per_hour;
        EXPECT_NEAR(landing->fuel_stations()[1]->get_quantity(FuelUnit::Kg), c.right, 1e-4f) << c.burn_per_hour;
        // A tank that is off reads 0 whatever it holds, so the rule is switched on for a moment to
        // show the real content.
        off.on = true;
        EXPECT_EQ(landing->fuel_stations()[2]->get_quantity(FuelUnit::Kg), 0.0f) << "a tank switched off gives none";
        off.on = false;
    }
    EXPECT_FLOAT_EQ(wandb.get_fuel_kg(), 70.0f) << "the model itself is untouched";

    // With no tanks there is nobody to share the burn between; the call must still return and
    // leave the fuel at 0.
    WeightAndBalance no_tanks(sim);
    no_tanks.transform_to_landing_wandb(100.0f, 60.0f, FuelUnit::Kg);
    EXPECT_EQ(no_tanks.get_fuel_kg(), 0.0f);
}

TEST_F(WeightAndBalanceTest, CloneAndCopyLoad)
{
    add_envelope();
    front->get_options().add_option("Fitted");
    front->get_options().add_option("Removed");
    front->get_options().set_current_option_index(1);
    auto copy = wandb.clone();
    EXPECT_FLOAT_EQ(copy->get_tow_kg(), wandb.get_tow_kg());
    EXPECT_FLOAT_EQ(copy->get_cg_arm_m(), wandb.get_cg_arm_m());
    EXPECT_EQ(copy->load_stations()[0]->get_options().get_current_option_index(), 1u);
    EXPECT_EQ(copy->cg_envelopes().size(), 1u);

    // The copy is changed on its own and then handed back, which shows that copy_load_from()
    // carries both stowage weights and fuel.
    copy->load_stations()[0]->set_stowage_weight_kg(1, 70.0f);
    copy->fuel_stations()[1]->set_quantity(5.0f, FuelUnit::Kg);
    wandb.copy_load_from(*copy);
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(1), 70.0f);
    EXPECT_FLOAT_EQ(right->get_quantity(FuelUnit::Kg), 5.0f);

    // Another shape: three tanks and a station of another stowage count.
    WeightAndBalance other(sim);
    // Three stowages against two: this station is skipped and the front seats keep 80 kg. The
    // baggage matches in count and takes the 33 kg, although it is built here without the Baggage
    // type. With three tanks against two, no fuel is copied.
    other.add_load_station(*new LoadStation("Front Seats", 1.0f, 0.0f, 3));
    other.add_load_station(*new LoadStation("Baggage", 3.0f, 0.0f, 1));
    for (unsigned t = 0; t < 3; ++t) {
        other.add_fuel_station(*new FuelStation(sim, "T", 1.0f, 100.0f, t));
    }
    other.load_stations()[0]->set_stowage_weight_kg(0, 10.0f);
    other.load_stations()[1]->set_stowage_weight_kg(0, 33.0f);
    other.fuel_stations()[0]->set_quantity(1.0f, FuelUnit::Kg);
    wandb.copy_load_from(other);
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 80.0f);
    EXPECT_FLOAT_EQ(bags->get_stowage_weight_kg(0), 33.0f);
    EXPECT_FLOAT_EQ(left->get_quantity(FuelUnit::Kg), 50.0f);
}

TEST_F(WeightAndBalanceTest, SaveLoadRoundTrip)
{
    add_envelope();
    bags->get_options().add_option("Pod");
    bags->get_options().add_option("No pod");
    bags->get_options().set_current_option_index(1);
    front->set_stowage_weight_kg(1, 65.5f);
    left->set_quantity(42.0f, FuelUnit::Kg);
    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 44.0); // the live host quantity is what is kept
    DataContainer data;
    wandb.save_state(data);
    // The keys carry indices, not names, so a model that loads this state must add its stations
    // and tanks in the same order. Each load station writes an option key, even one without
    // options.
    EXPECT_EQ(ZYRTest::state_keys(data),
              (std::set<std::string>{
                  "weightandbalance.loadstations[0].stowage[0].loadkg",
                  "weightandbalance.loadstations[0].stowage[1].loadkg", "weightandbalance.loadstations[0].option",
                  "weightandbalance.loadstations[1].stowage[0].loadkg", "weightandbalance.loadstations[1].option",
                  "weightandbalance.fuelstation[0].fuelkg", "weightandbalance.fuelstation[1].fuelkg"}));

    FakeSimAdapter other_sim;
    other_sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    other_sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    WeightAndBalance loaded(other_sim);
    auto* seats = new LoadStation("Front Seats", 1.0f, 200.0f, 2);
    auto* baggage = new LoadStation("Baggage", 3.0f, 50.0f, 1, LoadStationType::Baggage);
    // The labels must exist before load_state(), since an option index past the labels is not
    // accepted.
    baggage->get_options().add_option("Pod");
    baggage->get_options().add_option("No pod");
    loaded.add_load_station(*seats);
    loaded.add_load_station(*baggage);
    loaded.add_fuel_station(*new FuelStation(other_sim, "Left", 2.5f, 100.0f, 0));
    loaded.add_fuel_station(*new FuelStation(other_sim, "Right", 2.5f, 100.0f, 1));
    loaded.load_state(data);
    EXPECT_FLOAT_EQ(seats->get_stowage_weight_kg(0), 80.0f);
    EXPECT_FLOAT_EQ(seats->get_stowage_weight_kg(1), 65.5f);
    EXPECT_FLOAT_EQ(baggage->get_stowage_weight_kg(0), 20.0f);
    EXPECT_EQ(baggage->get_options().get_current_option_index(), 1u);
    EXPECT_FLOAT_EQ(other_sim.value(DataId::flightmodel_weight_m_fuel, 0), 44.0f) << "applied after loading";
    EXPECT_FLOAT_EQ(other_sim.value(DataId::flightmodel_weight_m_fuel, 1), 20.0f);
    // 80 + 65.5 + 20 kg; this model has no envelope, so nothing is capped.
    EXPECT_FLOAT_EQ(other_sim.value(DataId::flightmodel_weight_m_fixed), 165.5f);
}

TEST_F(WeightAndBalanceTest, DamagedStateKeepsCurrentValues)
{
    // Two labels make 0 and 1 the valid indices, so the stored 7 is out of range.
    front->get_options().add_option("A");
    front->get_options().add_option("B");
    DataContainer data;
    data.set_string("weightandbalance.loadstations[0].stowage[0].loadkg", "nan");
    // A negative load is refused when it comes from saved state, although set_stowage_weight_kg()
    // accepts one directly.
    data.set_string("weightandbalance.loadstations[0].stowage[1].loadkg", "-5");
    data.set_string("weightandbalance.loadstations[1].stowage[0].loadkg", "inf");
    data.set_string("weightandbalance.loadstations[0].option", "7");
    data.set_string("weightandbalance.fuelstation[0].fuelkg", "100.5"); // over the maximum: fills the tank
    data.set_string("weightandbalance.fuelstation[1].fuelkg", "-1");
    ZYRTest::LogCapture log;
    wandb.load_state(data);
    // Log messages may still be pending, so they are flushed before being counted.
    Log::flush_pending();
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(0), 80.0f);
    EXPECT_FLOAT_EQ(front->get_stowage_weight_kg(1), 0.0f);
    EXPECT_FLOAT_EQ(bags->get_stowage_weight_kg(0), 20.0f);
    EXPECT_EQ(front->get_options().get_current_option_index(), 0u);
    EXPECT_FLOAT_EQ(left->get_quantity(FuelUnit::Kg), 100.0f);
    EXPECT_FLOAT_EQ(right->get_quantity(FuelUnit::Kg), 20.0f);
    // Each damaged key must be named in the log exactly once, including the fuel value that was
    // capped and not refused.
    for (const char* key :
         {"loadstations[0].stowage[0].loadkg", "loadstations[0].stowage[1].loadkg", "loadstations[1].stowage[0].loadkg",
          "loadstations[0].option", "fuelstation[0].fuelkg", "fuelstation[1].fuelkg"}) {
        EXPECT_EQ(log.count(key), 1) << key;
    }
}

TEST_F(WeightAndBalanceTest, MonitorReportsEachShapeChangeOnce)
{
    Switch tank_rule;
    Switch envelope_rule;
    Switch weight_rule;
    right->add_activation_controller(tank_rule);
    add_envelope().add_activation_controller(envelope_rule);
    auto* pod = new ExtraWeight(10.0f, 1.0f);
    pod->add_activation_controller(weight_rule);
    wandb.add_extra_empty_weight(*pod);
    std::vector<std::int64_t> calls;
    WeightAndBalanceMonitor& monitor = wandb.get_monitor();
    // The number given with a callback is passed back to it on each call, so 7 and 8 tell the two
    // callbacks apart.
    monitor.add_callback([&calls](std::int64_t word) { calls.push_back(word); }, 7);

    tank_rule.on = false;
    wandb.update(0.1f);
    EXPECT_TRUE(calls.empty()) << "the first update only records, even a change";
    wandb.update(0.1f);
    EXPECT_TRUE(calls.empty());

    monitor.add_callback([&calls](std::int64_t word) { calls.push_back(word); }, 8);
    tank_rule.on = true;
    envelope_rule.on = false;
    wandb.update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{7, 8})) << "two changes in a frame: each callback once";
    wandb.update(0.1f);
    EXPECT_EQ(calls.size(), 2u) << "the new states are the reference";

    weight_rule.on = false;
    wandb.update(0.1f);
    EXPECT_EQ(calls.size(), 2u) << "an extra weight does not change the shape";
    // Switching a rule back is a change like the first one, so both callbacks run again, in the
    // order they were added.
    envelope_rule.on = true;
    wandb.update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{7, 8, 7, 8}));
}

TEST_F(WeightAndBalanceTest, AcceptVisitsEveryLoadStation)
{
    struct Counter : ISystemVisitor {
        std::vector<std::string> seen;
        void visit(LoadStation& station) override { seen.push_back(station.id()); }
    } counter;
    wandb.accept(counter);
    EXPECT_EQ(counter.seen, (std::vector<std::string>{"front_seats", "baggage"}));
}

class FuelStationTest : public WalkaroundFixture
{
protected:
    // Filling the array this way does not raise write_count(), so the counts in these tests start
    // at 0.
    FuelStationTest() { sim.set_array(DataId::flightmodel_weight_m_fuel, {30.0, 0.0}); }
};

TEST_F(FuelStationTest, UnitsCapsAndEditing)
{
    FuelStation tank(sim, "Left", 1.0f, 100.0f, 0);
    EXPECT_FLOAT_EQ(tank.get_quantity(FuelUnit::Kg), 30.0f) << "starts from the host";
    // 10 USG * 3.785 * 0.72 = 27.252 kg. The maximum of 100 kg converts the same way, to 100 /
    // 0.72 = 138.89 litres.
    tank.set_quantity(10.0f, FuelUnit::USG);
    EXPECT_NEAR(tank.get_quantity(FuelUnit::Kg), 27.252f, 1e-4f);
    EXPECT_NEAR(tank.get_quantity(FuelUnit::USG), 10.0f, 1e-5f);
    EXPECT_NEAR(tank.get_quantity(FuelUnit::Lt), 37.85f, 1e-4f);
    EXPECT_NEAR(tank.get_quantity(FuelUnit::Lbs), 27.252f * 2.206f, 1e-3f);
    EXPECT_NEAR(tank.get_max_quantity(FuelUnit::Lt), 138.8889f, 1e-3f);

    // The rows build on each other: 50 litres leave 36 kg, and the NaN and the unknown unit after
    // it must leave that quantity alone.
    struct Case {
        float value;
        FuelUnit unit;
        float kg;
    } cases[] = {
        {500.0f, FuelUnit::Kg, 100.0f}, // capped at the maximum
        {-20.0f, FuelUnit::Kg, 0.0f},   // never below empty
        {22.06f, FuelUnit::Lbs, 10.0f},
        {50.0f, FuelUnit::Lt, 36.0f},
        {std::numeric_limits<float>::quiet_NaN(), FuelUnit::Kg, 36.0f},
        {5.0f, static_cast<FuelUnit>(7), 36.0f},
    };
    for (const Case& c : cases) {
        tank.set_quantity(c.value, c.unit);
        EXPECT_NEAR(tank.get_quantity(FuelUnit::Kg), c.kg, 1e-4f) << c.value;
    }
    tank.set_editable(false);
    tank.set_quantity(1.0f, FuelUnit::Kg);
    tank.fill_tank();
    EXPECT_FLOAT_EQ(tank.get_quantity(FuelUnit::Kg), 36.0f);
    tank.set_editable(true);
    tank.fill_tank();
    EXPECT_FLOAT_EQ(tank.get_quantity(FuelUnit::Kg), 100.0f);

    sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 150.0);
    // A host quantity above the maximum is capped on reading as well: 150 becomes 100.
    tank.reload_sim_value();
    EXPECT_FLOAT_EQ(tank.get_quantity(FuelUnit::Kg), 100.0f);
}

TEST_F(FuelStationTest, RuleChangesEmptyTheTank)
{
    Switch rule;
    rule.on = false;
    FuelStation tank(sim, "Aux", 1.0f, 100.0f, 0);
    tank.add_activation_controller(rule);
    tank.fill_tank();
    EXPECT_EQ(tank.get_quantity(FuelUnit::Kg), 0.0f);
    EXPECT_EQ(tank.get_moment_kgm(), 0.0f);
    tank.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fuel), 0) << "the first update only learns the state";
    rule.on = true;
    // The 30 kg taken from the host at construction are still there, so fill_tank() did nothing
    // while the rule was off.
    EXPECT_FLOAT_EQ(tank.get_quantity(FuelUnit::Kg), 30.0f);
    tank.update(0.1f);
    EXPECT_EQ(tank.get_quantity(FuelUnit::Kg), 0.0f) << "emptied at the change";
    EXPECT_EQ(sim.value(DataId::flightmodel_weight_m_fuel, 0), 0.0);
    // The change from on to off empties the tank too: the 40 kg are gone when the rule returns,
    // and the apply writes 0.
    tank.set_quantity(40.0f, FuelUnit::Kg);
    rule.on = false;
    tank.update(0.1f);
    rule.on = true;
    EXPECT_EQ(tank.get_quantity(FuelUnit::Kg), 0.0f);
    tank.apply_changes();
    EXPECT_EQ(sim.value(DataId::flightmodel_weight_m_fuel, 0), 0.0);
}

TEST_F(FuelStationTest, TankPastTheHostArrayNeverWrites)
{
    ZYRTest::LogCapture log;
    // MAX_TANKS is the first index past the host array. Setting, applying and updating such a tank
    // together leave a single log message.
    FuelStation tank(sim, "Ghost", 1.0f, 100.0f, FuelStation::MAX_TANKS);
    tank.set_quantity(10.0f, FuelUnit::Kg);
    tank.apply_changes();
    tank.update(0.1f);
    Log::flush_pending();
    EXPECT_EQ(sim.write_count(DataId::flightmodel_weight_m_fuel), 0);
    EXPECT_EQ(log.count("Ghost"), 1);
}

TEST_F(WalkaroundFixture, ActivationRulesAndPeopleCount)
{
    LoadStationOptions options;
    options.add_option("Standard");
    options.add_option("Long range");
    // The rule looks at the options each time it is asked, so it follows a selection made after it
    // was built.
    LoadStationOptionActivationRule long_range(options, 1);
    EXPECT_FALSE(long_range.is_active());
    options.set_current_option_index(1);
    EXPECT_TRUE(long_range.is_active());
    options.set_current_option_index(2);
    EXPECT_EQ(options.get_current_option_index(), 1u) << "past the labels: ignored";

    WBCustomSliderActivation slider(sim, 10, 1);
    EXPECT_FALSE(slider.is_active());
    sim.set_value(DataId::cockpit2_switches_custom_slider_on, 10, 1);
    EXPECT_TRUE(slider.is_active());

    std::vector<double> pax(45, 0.0);
    pax[0] = 80.0; // never read
    pax[1] = 70.0;
    pax[10] = 60.0;
    pax[11] = 50.0;
    pax[39] = 40.0;
    pax[40] = 30.0;
    sim.set_array(DataId::thranda_tpax_pax_weight, pax);
    // Seats are counted from index 1 up to the given number, here 1 to 10, which finds the 70 and
    // 60 kg. With 50 the count still stops at index 39, so the 30 kg at index 40 are left out.
    EXPECT_EQ(ThrandaPeopleCountProvider(sim, 10).get_people_count(), 2u);
    EXPECT_EQ(ThrandaPeopleCountProvider(sim, 50).get_people_count(), 4u);
}

} // namespace
} // namespace ZYR::WalkaroundTest
