/*
 * Steps hand-worked fuel parts and a g-dependent fuel cutoff through short runs and checks their
 * flow, pressure and handle positions. The tests build the parts on the fixture's `sim` and feed
 * them from `fuel`, whose ratio they change to run a part dry. Input comes before the step: a
 * handle ratio, an rpm or a host value is set, then update carries it out with an explicit frame
 * time, and the getters are read after that.
 */
#include "../engine/EngineFixture.h"
#include "core/LambdaValueUpdater.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/NegativeGFuelCutoffBehavior.h"
#include "fuel_oil_prop/WobblePump.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class HandFuelPartsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called here.
        EngineFixture::SetUp();
        fuel.set_ratio(1.0f);
    }
    RatioProvider fuel;
    FixedRpm rpm;
};

} // namespace

// The pull fills the plunger and the push empties it, so the supply matters at the pull: with
// `fuel` at 0 then, the later push has nothing to give.
TEST_F(HandFuelPartsTest, PrimerDeliversFuelOnlyWhileThePlungerGoesIn)
{
    HandPrimer primer(sim, fuel, 0, 0.0f, 0.0f, 0.0f);
    primer.set_handle_ratio(1.0f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(primer.get_handle_ratio(), 1.0f) << "pulled out at once";
    EXPECT_FLOAT_EQ(primer.get_fuelflow_valueprovider().get_valueprovider_value(), 0.0f) << "pulling out gives nothing";
    EXPECT_FLOAT_EQ(primer.get_handle_fill_ratio(), 1.0f);

    primer.set_handle_ratio(0.0f);
    float moving = 0.0f;
    // Twelve frames of 0.1 s outlast the 1 s travel, so the flow must also be seen to stop. The
    // tolerance of 0.11 lets the count be off by one frame.
    for (int frame = 0; frame < 12; ++frame) {
        primer.update(0.1f);
        if (primer.get_fuelflow_valueprovider().get_valueprovider_value() > 0.0f) {
            moving += 0.1f;
            EXPECT_FLOAT_EQ(primer.get_fuelflow_valueprovider().get_valueprovider_value(), 0.01515f);
            EXPECT_FLOAT_EQ(primer.get_fuelflow_ratioprovider().get_ratioprovider_value(), 1.0f);
        }
    }
    EXPECT_NEAR(moving, 1.0f, 0.11f) << "one full travel per second";
    EXPECT_FLOAT_EQ(primer.get_handle_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(primer.get_fuelflow_valueprovider().get_valueprovider_value(), 0.0f) << "stopped: no flow";

    fuel.set_ratio(0.0f);
    primer.set_handle_ratio(1.0f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(primer.get_handle_fill_ratio(), 0.0f);
    primer.set_handle_ratio(0.0f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(primer.get_fuelflow_valueprovider().get_valueprovider_value(), 0.0f) << "dry: nothing to deliver";

    primer.set_handle_ratio(3.0f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(primer.get_handle_ratio(), 1.0f);

    sim.set_paused(true);
    primer.set_handle_ratio(0.0f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(primer.get_handle_ratio(), 1.0f) << "paused: nothing moves";
}

TEST_F(HandFuelPartsTest, WobblePumpStrokesAddLessPressureAsItRises)
{
    struct Case {
        float start_psi;
        float added_psi;
    };
    // The cases fit a gain of 1.3 psi less 0.25 for each psi present, but at least 0.6: at 0.5 psi
    // that is 1.3 - 0.125 = 1.175, while at 5 psi the slope alone would leave 0.05.
    for (const Case& c : {Case{0.0f, 1.3f}, Case{0.5f, 1.175f}, Case{5.0f, 0.6f}, Case{8.0f, 0.6f}}) {
        WobblePump pump(sim, rpm, fuel, 0, 0.0f, 0.0f, 0.0f);
        double preload = c.start_psi;
        // Gives the start pressure once and 0 from then on, so the second update gains only what
        // the stroke adds.
        LambdaValueUpdater once([&preload](float) {
            const double psi = preload;
            preload = 0.0;
            return psi;
        });
        pump.add_boost_updater(once);
        pump.update(0.1f);
        ASSERT_FLOAT_EQ(pump.get_current_boost_psi(), c.start_psi);
        pump.set_handle_ratio(1.0f);
        pump.update(0.1f);
        EXPECT_NEAR(pump.get_current_boost_psi() - c.start_psi, c.added_psi, 1e-5) << c.start_psi;
        EXPECT_FALSE(pump.is_on()) << "never an on pump for the lines";
    }
}

TEST_F(HandFuelPartsTest, WobblePumpBleedsWithTheEngineAndItsHandleSinksBack)
{
    WobblePump pump(sim, rpm, fuel, 1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(pump.number(), 1u);
    pump.set_handle_ratio(1.0f);
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(pump.get_current_boost_psi(), 1.3f);
    pump.set_handle_ratio(0.0f);
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(pump.get_current_boost_psi(), 1.3f) << "the down stroke adds nothing";

    // 1500 rpm bleeds 0.5 psi per second, so 1.3 falls to 0.8. Ten more seconds would take 5 psi
    // and must stop at 0.
    rpm.rpm = 1500.0f;
    pump.update(1.0f);
    EXPECT_NEAR(pump.get_current_boost_psi(), 0.8f, 1e-5) << "rpm / 3000 psi per second";
    pump.update(10.0f);
    EXPECT_FLOAT_EQ(pump.get_current_boost_psi(), 0.0f);

    rpm.rpm = 0.0f;
    pump.set_handle_ratio(0.5f);
    pump.update(0.1f);
    pump.update(1.0f);
    EXPECT_FLOAT_EQ(pump.get_handle_ratio(), 0.0f) << "half of 0.5 per second of 1 s: to zero";
    pump.set_handle_ratio(0.5f);
    // An update without elapsed time takes in the new handle position before it can sink, so the
    // next 0.5 s starts from 0.5.
    pump.update(0.0f);
    pump.update(0.5f);
    EXPECT_FLOAT_EQ(pump.get_handle_ratio(), 0.25f);
    for (int i = 0; i < 80; ++i) {
        pump.update(0.05f);
    }
    EXPECT_FLOAT_EQ(pump.get_handle_ratio(), 0.0f) << "snaps to 0 below 0.01";

    WobblePump drawn(sim, rpm, fuel, 1, 0.0f, 0.0f, 0.0f);
    // The result counts per update, not per second: a 0.1 s frame loses the full 0.4. The pressure
    // goes 0.9, 0.5, 0.1 and then stops at 0.
    LambdaValueUpdater draw([](float) { return -0.4; });
    drawn.add_boost_updater(draw);
    drawn.set_handle_ratio(1.0f);
    drawn.update(0.1f);
    EXPECT_NEAR(drawn.get_current_boost_psi(), 1.3f - 0.4f, 1e-5);
    drawn.update(0.1f);
    drawn.update(0.1f);
    drawn.update(0.1f);
    EXPECT_FLOAT_EQ(drawn.get_current_boost_psi(), 0.0f) << "never below 0";
}

TEST_F(HandFuelPartsTest, NegativeGCutsTheFuelOnlyAfterTheCutoffTime)
{
    struct Case {
        float negative_s;
        int frames;
        bool cut;
    };
    // The limit itself already cuts, and 8 s split into two frames of 4 s shows that the time adds
    // up over frames.
    for (const Case& c : {Case{4.9f, 1, false}, Case{5.0f, 1, true}, Case{8.0f, 2, true}}) {
        NegativeGFuelCutoffBehavior cutoff(sim, fuel, 5.0f);
        sim.set_value(DataId::flightmodel_forces_g_nrml, -0.5);
        for (int frame = 0; frame < c.frames; ++frame) {
            cutoff.update(c.negative_s / static_cast<float>(c.frames));
        }
        EXPECT_EQ(cutoff.get_ratioprovider_value(), c.cut ? 0.0f : 1.0f) << c.negative_s;
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        cutoff.update(0.1f);
        EXPECT_FLOAT_EQ(cutoff.get_ratioprovider_value(), 1.0f) << "back on the first frame of positive g";
    }

    NegativeGFuelCutoffBehavior cutoff(sim, fuel, 5.0f);
    // Zero g counts towards the cutoff like negative g. Thirty frames bring the timer to about 3
    // s.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 0.0);
    for (int i = 0; i < 30; ++i) {
        cutoff.update(0.1f);
    }
    // One positive second takes the timer from 3 s to 2, so 2.9 s more reach only 4.9 and the next
    // 0.2 s pass the limit of 5. A timer that kept its time would cut one step earlier, and one
    // reset to 0 would not cut here.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    cutoff.update(1.0f);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 0.0);
    cutoff.update(2.9f);
    EXPECT_FLOAT_EQ(cutoff.get_ratioprovider_value(), 1.0f) << "positive g winds the timer back";
    cutoff.update(0.2f);
    EXPECT_FLOAT_EQ(cutoff.get_ratioprovider_value(), 0.0f);

    fuel.set_ratio(0.0f);
    NegativeGFuelCutoffBehavior dry(sim, fuel, 5.0f);
    EXPECT_FLOAT_EQ(dry.get_ratioprovider_value(), 0.0f) << "no fuel upstream, whatever the timer";
}
