/*
 * Checks the target temperature of the cylinder heads against air, power, airspeed, mixture,
 * density, oil, kit and cowl flaps, and then how real heads follow it and cool once stopped.
 * ChtRig joins the algorithm to working power, mixture and EGT parts, and a test sets the inputs,
 * calls frame() and reads the targets. The last two tests add Cylinders, which take the targets
 * while running and lose heat to the air when stopped, also over time spent away between saving
 * and loading.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Egt.h"
#include "engine/IFuelFlowSpread.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/WinterizationKit.h"
#include "fuel_oil_prop/OilSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// Hands its records out by reference, so a change to data needs no further call to reach a reader
// of the same object.
struct FixedSpreads : IFuelFlowSpread {
    std::vector<FuelFlowSpreadData> data;
    const std::vector<FuelFlowSpreadData>& get_ff_spread_data() const override { return data; }
};

// The peers of a CHT algorithm, wired so that each is set directly: the power ratio by a
// real-power value, each cylinder's offset from peak (F) by its fuel-flow spread, since the
// EGT curve here maps 1 g/s of flow offset to 1 F and no best power makes an ideal flow.
struct ChtRig {
    static constexpr float RATED_HP = 200.0f;

    // Members are built in the order of their declaration, not of this list. A part that takes
    // another by reference is therefore declared after it: rpm before power, power and fuel_flow
    // before monitor, monitor before egt.
    ChtRig(FakeSimAdapter& sim, bool with_cowl)
        : sim(sim)
        , power(sim, rpm, 0, RATED_HP)
        , sfc(sim)
        , monitor(sim, sfc, power, fuel_flow)
        , egt(sim, monitor, power)
        , oil(0, sim, 20, 80)
        , cowl(0, sim)
        , kit(sim, 1.08f)
    {
        rpm.rpm = 2000;
        power.add_real_power_value_provider(real_power);
        monitor.set_ff_spreads(spreads);
        egt.interpolate_egtdiff_vs_ffdiff_linear({{-1.0f, -1000.0f}, {1.0f, 1000.0f}});
        // A flat multiplier of 1 keeps the power ratio from shifting the mixture offsets, so power
        // and mixture can be varied independently.
        egt.set_power_vs_ff_multiplier({{0.0f, 1.0f}, {1.0f, 1.0f}});
        cht = with_cowl ? std::make_unique<CHTAlgorithm>(power, cowl, egt, oil, sim)
                        : std::make_unique<CHTAlgorithm>(power, egt, oil, sim);
        // The constructor writes these host values, so a test must set its own airspeed and
        // density after building the rig, or they are overwritten.
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
        sim.set_value(DataId::weather_sigma, 1.0);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0.0);
    }
    // The shipped models' figures, without cowl flaps, kit or extra ratios.
    void shipped_parameters()
    {
        // Power ratio 0 to 1 adds 200 to 425 F to the effective air, so half power adds 312.5 F.
        cht->set_cht_limits(200, 425);
        // The airspeed factor falls in a straight line from 1.15 standing still to 0.78 at 200 kt
        // and goes on falling beyond: at 400 kt it is 1.15 - 2 x 0.37 = 0.41.
        cht->set_ias_params(200, 1.15f, 0.78f);
    }
    void set_offsets_from_peak(const std::vector<std::pair<unsigned, float>>& offsets)
    {
        // The old records are dropped first, so the list given is the complete set of cylinders.
        // An offset of 40 F is stored as 0.04, which the curve's slope of 1000 turns back into 40;
        // positive is rich of peak, negative lean.
        spreads.data.clear();
        for (const auto& offset : offsets) {
            spreads.data.push_back({offset.first, offset.second / 1000.0f});
        }
    }
    // The provider takes watts: a ratio of 1 is 200 hp x 745.7, or 149140 W.
    void set_power_ratio(float ratio) { real_power.set_value(ratio * RATED_HP * 745.7f); }
    // The order follows the data: power, then the mixture monitor, then the EGT offsets, then the
    // targets. With another order the targets would be computed from the previous frame's inputs.
    // Oil, cowl flaps and kit are set directly and are not updated here.
    void frame()
    {
        power.update(0.1f);
        monitor.update(0.1f);
        egt.update(0.1f);
        cht->update(0.1f);
    }

    FakeSimAdapter& sim;
    FixedRpm rpm;
    ValueProvider real_power;
    ValueProvider fuel_flow;
    FixedSpreads spreads;
    PowerManager power;
    SfcManager sfc;
    StoichiometricMonitor monitor;
    Egt egt;
    OilSystem oil;
    CowlFlapsSystem cowl;
    WinterizationKit kit;
    // Declared last and so destroyed first, before the parts it was given by reference.
    std::unique_ptr<CHTAlgorithm> cht;
};

class CHTAlgorithmTest : public EngineFixture
{
protected:
    // The host keeps Celsius: 59 F is written as 15 C. The adapter is a parameter because the
    // table test makes a new one for each row.
    static void set_oat_f(FakeSimAdapter& host, float oat_f)
    {
        host.set_value(DataId::weather_temperature_ambient_c, (oat_f - 32.0) / 1.8);
    }
};

} // namespace

// Without limits or airspeed factors set, neither power, airspeed nor mixture moves the target
// from the 59 F of the outside air.
TEST_F(CHTAlgorithmTest, DefaultParametersWithFullOilGiveTheOutsideAir)
{
    ChtRig rig(sim, true);
    rig.set_offsets_from_peak({{1, 40}, {2, -100}});
    rig.set_power_ratio(0.8f);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 120.0);
    rig.frame();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(rig.cht->get_target_chts().size(), 2u);
    for (const auto& target : rig.cht->get_target_chts()) {
        EXPECT_FLOAT_EQ(target.target_cht_f, 59.0f) << target.cylinder_number;
    }
}

// From the shipped figures at 59 F, standing still, power 0, at peak, sea level, full oil:
// effective air 81 F, (81 + 200) x 1.15 x 0.96, about 310 F. Each row changes one thing.
TEST_F(CHTAlgorithmTest, TargetFollowsAirPowerAirflowMixtureDensityKitOilAndRatios)
{
    constexpr float base = (81.0f + 200.0f) * 1.15f * 0.96f;
    // The same head with a mixture factor of 1, about 323 F; at peak the factor is 0.96.
    constexpr float still = 281 * 1.15f;
    struct Case {
        const char* what;
        float oat_f, power, ias, offset, sigma, oil;
        bool kit_mounted;
        float cowl;  // -1: an engine without cowl flaps
        float ratio; // -1: no extra ratio
        float expected;
    };
    // Density counts by its distance from 1 in either direction, 18 F per tenth: 0.7 adds 3 x 18 =
    // 54 F and 1.2 adds 2 x 18 = 36 F. The cowl factor runs from 1.05 closed to 0.8 open, so half
    // open gives 0.925. In the last row, 420 kt gives a factor of 0.373 and a product below 130 F,
    // so the outside air of 150 F takes over.
    const std::vector<Case> cases{
        // what, outside air F, power ratio, kt, offset from peak F, density, oil, kit, cowl, ratio, expected F
        {"the worked example", 59, 0, 0, 0, 1, 1, false, -1, -1, base},
        {"-60 F holds the effective air at 14 F", -60, 0, 0, 0, 1, 1, false, -1, -1, (14 + 200) * 1.15f * 0.96f},
        {"170 F holds it at 158 F", 170, 0, 0, 0, 1, 1, false, -1, -1, (158 + 200) * 1.15f * 0.96f},
        {"full power", 59, 1, 0, 0, 1, 1, false, -1, -1, (81 + 425) * 1.15f * 0.96f},
        {"half power", 59, 0.5f, 0, 0, 1, 1, false, -1, -1, (81 + 312.5f) * 1.15f * 0.96f},
        {"200 kt", 59, 0, 200, 0, 1, 1, false, -1, -1, 281 * 0.78f * 0.96f},
        {"400 kt, not limited", 59, 0, 400, 0, 1, 1, false, -1, -1, 281 * 0.41f * 0.96f},
        {"40 F rich of peak, hottest", 59, 0, 0, 40, 1, 1, false, -1, -1, still},
        {"140 F lean of peak", 59, 0, 0, -140, 1, 1, false, -1, -1, still * 0.734f},
        {"300 F rich of peak", 59, 0, 0, 300, 1, 1, false, -1, -1, still * 0.89f},
        {"density 0.7", 59, 0, 0, 0, 0.7f, 1, false, -1, -1, base + 54},
        {"density 1.2 heats too", 59, 0, 0, 0, 1.2f, 1, false, -1, -1, base + 36},
        {"half the oil", 59, 0, 0, 0, 1, 0.5f, false, -1, -1, base + 15},
        {"kit mounted", 59, 0, 0, 0, 1, 1, true, -1, -1, base + 35},
        {"cowl closed", 59, 0, 0, 0, 1, 1, false, 0, -1, base * 1.05f},
        {"cowl open", 59, 0, 0, 0, 1, 1, false, 1, -1, base * 0.8f},
        {"cowl half open", 59, 0, 0, 0, 1, 1, false, 0.5f, -1, base * 0.925f},
        {"exhaust ratio", 59, 0, 0, 0, 1, 1, false, -1, 0.9f, base * 0.9f},
        {"never below the air", 150, 0, 420, 0, 1, 1, false, -1, -1, 150},
    };
    for (const Case& c : cases) {
        // A new host and rig for each row, so that nothing set for one row reaches the next.
        FakeSimAdapter host;
        set_oat_f(host, c.oat_f);
        host.set_value(DataId::operation_override_override_engines, 1);
        // A cowl position of -1 selects the constructor without cowl flaps, which is a different
        // case from flaps that are closed at 0.
        ChtRig rig(host, c.cowl >= 0);
        rig.shipped_parameters();
        rig.cht->set_sigma_diff_per_dec(18);
        rig.cht->set_oil_params(20, 10);
        rig.cht->set_cowl_params(1.05f, 0.8f);
        rig.cht->set_winterization_kit_diff(rig.kit, 35);
        rig.kit.enable(c.kit_mounted);
        RatioProvider exhaust;
        // Rows without an extra ratio set -1 here too, but the provider is then not added and
        // takes no part in the result.
        exhaust.set_ratio(c.ratio);
        if (c.ratio >= 0) {
            rig.cht->add_cht_ratio_provider(exhaust);
        }
        if (c.cowl >= 0) {
            rig.cowl.set_handle_ratio(c.cowl);
        }
        rig.oil.set_quantity_ratio(c.oil);
        rig.set_power_ratio(c.power);
        rig.set_offsets_from_peak({{1, c.offset}});
        host.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        host.set_value(DataId::weather_sigma, c.sigma);
        rig.frame();
        ASSERT_EQ(rig.cht->get_target_chts().size(), 1u) << c.what;
        EXPECT_NEAR(rig.cht->get_target_chts()[0].target_cht_f, c.expected, 0.3f) << c.what;
        // The lookup by cylinder number must agree with the record in the list.
        EXPECT_NEAR(rig.cht->get_target_cht(1), c.expected, 0.3f) << c.what;
    }
}

// The engine's figure puts the mean offset, (40 - 140 + 0) / 3, through the mixture curve once and
// comes to about 298 F. Averaging the three cylinder targets instead would give about 290 F.
TEST_F(CHTAlgorithmTest, EachCylinderByItsOwnOffsetAndTheEngineByTheAverage)
{
    ChtRig rig(sim, false);
    rig.shipped_parameters();
    EXPECT_TRUE(rig.cht->get_target_chts().empty()) << "nothing before the first update";
    rig.set_offsets_from_peak({{3, 40}, {1, -140}, {2, 0}});
    rig.frame();

    const auto& targets = rig.cht->get_target_chts();
    ASSERT_EQ(targets.size(), 3u);
    // In the order of the EGT records, with their cylinder numbers.
    EXPECT_EQ(targets[0].cylinder_number, 3u);
    EXPECT_EQ(targets[1].cylinder_number, 1u);
    EXPECT_EQ(targets[2].cylinder_number, 2u);
    EXPECT_NEAR(targets[0].target_cht_f, 281 * 1.15f, 0.3f);
    EXPECT_NEAR(targets[1].target_cht_f, 281 * 1.15f * 0.734f, 0.3f);
    EXPECT_NEAR(targets[2].target_cht_f, 281 * 1.15f * 0.96f, 0.3f);
    // The average offset, -33.3 F, lies between -40 (0.915) and 0 (0.96).
    EXPECT_NEAR(rig.cht->get_target_cht(), 281 * 1.15f * (0.915f + 0.045f * (40 - 100.0f / 3) / 40), 0.3f);
    EXPECT_NEAR(rig.cht->get_target_cht(7), 281 * 1.15f, 0.3f) << "no record: no mixture factor";

    // Paused, the targets stay as they were.
    const float before = targets[0].target_cht_f;
    sim.set_paused(true);
    // Raising the lower limit by 100 F would lift the targets if the paused update computed them,
    // so a pause that was ignored would show.
    rig.cht->set_cht_limits(300, 425);
    rig.cht->update(0.1f);
    EXPECT_FLOAT_EQ(rig.cht->get_target_chts()[0].target_cht_f, before);
}

TEST_F(CHTAlgorithmTest, WhatMakesNoNumberLeavesTheTargetAtTheAir)
{
    struct Case {
        const char* what;
        float ias_ref;
        double ias;
        double sigma;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : std::vector<Case>{{"reference speed 0", 0, 100, 1},
                                           {"host airspeed no number", 200, nan, 1},
                                           {"host density no number", 200, 0, nan}}) {
        ChtRig rig(sim, false);
        rig.cht->set_cht_limits(200, 425);
        rig.cht->set_ias_params(c.ias_ref, 1.15f, 0.78f);
        rig.set_offsets_from_peak({{1, 0}});
        // Set after the rig is built, because its constructor puts airspeed and density back to
        // ordinary values; that also clears what the previous case left on the shared host.
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        sim.set_value(DataId::weather_sigma, c.sigma);
        rig.frame();
        ASSERT_EQ(rig.cht->get_target_chts().size(), 1u);
        const float target = rig.cht->get_target_chts()[0].target_cht_f;
        // Finiteness is checked on its own since an infinite target would satisfy the comparison
        // with the air below.
        EXPECT_TRUE(std::isfinite(target)) << c.what;
        EXPECT_GE(target, 59.0f) << c.what;
    }
}

TEST_F(CHTAlgorithmTest, TheCoolerBringsStoppedHeadsToTheAirAndNoFurther)
{
    struct Case {
        float cht_f;
        float dt;
        double expected_diff;
    };
    sim.set_value(DataId::weather_temperature_ambient_c, 10.0); // 50 F
    // One second at 350 F above the air loses 350 / 18000, about 0.019 F. Twenty hours would lose
    // four times the gap at that rate, so the loss stops at 350. Heads at the air's temperature do
    // not change, and heads 20 F below it are brought up to it in one step.
    for (const Case& c :
         std::vector<Case>{{400, 1, -350.0 / 18000}, {400, 20 * 3600, -350}, {50, 100, 0}, {30, 1, 20}}) {
        Cylinders cylinders(0, sim, 2700, 40000, true);
        load_cht(cylinders, c.cht_f);
        CHTCooler cooler(sim, cylinders);
        EXPECT_NEAR(cooler.get_value_diff(c.dt), c.expected_diff, 1e-4) << c.cht_f << " F for " << c.dt << " s";
    }
}

// Heads heated by the algorithm, the engine stopped and saved, the aircraft away for hours:
// loaded, the heads have cooled for that time with the 5-hour constant, never below the air.
TEST_F(CHTAlgorithmTest, HeadsHeatedInFlightCoolOverTheHoursAway)
{
    ChtRig rig(sim, false);
    rig.shipped_parameters();
    rig.set_power_ratio(0.75f);
    rig.set_offsets_from_peak({{1, 40}, {2, 0}});
    Cylinders cylinders(0, sim, 2700, 40000, true);
    cylinders.set_cylinders_count(2);
    cylinders.set_cht_algorithm(*rig.cht);
    set_rpm(2400);
    // The cylinders are updated before the rig, so their first pass finds no targets yet. Over
    // 3000 s the heads catch up with the target all the same.
    for (int i = 0; i < 3000; ++i) {
        cylinders.update(1.0f);
        rig.frame();
    }
    const float hot = cylinders.get_cht_f();
    // At 0.75 power the second cylinder, at peak, aims for (81 + 368.75) x 1.15 x 0.96, about 497
    // F.
    ASSERT_NEAR(hot, rig.cht->get_target_cht(2), 0.5f) << "the last cylinder's head is the engine's";
    ASSERT_GT(hot, 400.0f);

    set_rpm(0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    // One update after the engine stops, so that the state saved next is that of a stopped engine;
    // the assertion on the saved flag confirms it.
    cylinders.update(1.0f);
    const float parked = cylinders.get_cht_f();
    DataContainer state;
    cylinders.save_state(state);
    ASSERT_FALSE(state.get_bool("system.engine[0].running"));

    struct Case {
        double away_s;
        float expected_f;
    };
    const double saved_clock = clock;
    // The loss over the time away is linear: 3 h of the 5 h constant take 0.6 of the gap, from
    // about 497 F to about 234 F. Six hours exceed the constant, so the heads end at the air's 59
    // F.
    for (const Case& c : std::vector<Case>{{3 * 3600.0, parked - 0.6f * (parked - 59.0f)}, {6 * 3600.0, 59.0f}}) {
        // Counted from the clock at saving, so the two absences do not add up.
        clock = saved_clock + c.away_s;
        Cylinders loaded(0, sim, 2700, 40000, true);
        loaded.set_cylinders_count(2);
        loaded.set_cht_algorithm(*rig.cht);
        loaded.load_state(state);
        EXPECT_NEAR(loaded.get_cht_f(), c.expected_f, 0.05f) << c.away_s;
        // Loading alone already publishes the cooled value, before any update; it is compared in
        // Fahrenheit like get_cht_f().
        EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_cht_c, 0), c.expected_f, 0.05f) << c.away_s;
        // The records start from the cooled value once the targets reach them.
        rig.frame();
        warm_up(loaded);
        ASSERT_EQ(loaded.get_chts_f().size(), 2u);
        EXPECT_NEAR(loaded.get_chts_f()[0].cht_f, c.expected_f, 0.05f) << c.away_s;
    }
}
