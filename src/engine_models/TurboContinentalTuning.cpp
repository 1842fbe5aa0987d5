/*
 * Feeds one shared set of constants into engine parts that the caller has already built. The
 * functions are static and hold no state of their own, so they work purely on the objects passed
 * in. Some of them also wire two of the caller's parts together, such as the oil temperature model
 * into the oil system, so both have to exist by then.
 */
#include "engine_models/TurboContinentalTuning.h"

#include "airframe/BackfireSounds.h"
#include "core/system/TimeDamage.h"
#include "engine/Egt.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/MultipleExhausts.h"
#include "engine/SparkPlugFoulingType.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropellerAnimation.h"

namespace ZYR::TCM {

void TurboContinentalTuning::tune_oil(OilSystem& oil, ChtBasedOilTemp& oil_temp, float full_usg)
{
    oil.set_maximum_tbo_h(OIL_TBO_H);
    oil.set_min_quantity_usg(OIL_MIN_USG);
    oil.set_max_quantity_usg(full_usg);
    // The count covers the slots filled below, numbered 0 to 2; a fourth grade needs the count
    // raised as well as a new slot 3.
    oil.set_allowed_grades_number(3);
    oil.set_allowed_grade(0, SAE_30);
    oil.set_allowed_grade(1, SAE_50);
    oil.set_allowed_grade(2, SAE_10W30);
    oil_temp.set_cht_temp_f(200, 460);
    oil_temp.set_oil_temp_f(100, 240);
    oil_temp.set_t_constant(0.01);
    oil.add_runtime_temperature_updater(oil_temp);
    oil.get_filter().set_maximum_tbo_h(OIL_TBO_H);
}

void TurboContinentalTuning::tune_starter(Starter& starter, const StarterLinearSpeedUpdater& heating,
                                          const TimeDamage& wear)
{
    starter.set_sound_gain_correction(0.6f);
    starter.set_speed_updater(heating);
    starter.set_maximum_tbo_h(500);
    starter.add_damage(wear);
}

void TurboContinentalTuning::tune_spark_plugs(SparkPlugs& plugs)
{
    plugs.set_fouling_balance(0.2f);
    plugs.set_count(12);
    plugs.add_sparkplugs_type("Massive", "Fouling more", 31).set_fouling_params(480, 900, 500, 20);
    plugs.add_sparkplugs_type("Fine Wire", "More effective", 85.2f).set_fouling_params(960, 800, 400, 50);
}

void TurboContinentalTuning::add_injector_kits(FuelFlowSpreadsContainer& kits, const Egt& egt)
{
    FuelFlowSpread& factory = kits.add_ff_spread_usg("Factory", 700);
    FuelFlowSpread& tuned = kits.add_ff_spread_usg("Tuned", 1249);
    const float factory_usg[] = {-0.6f, -0.3f, 0, 0.2f, 0.4f, 0.6f};
    const float tuned_usg[] = {0.6f, 0.8f, 0.5f, 0.4f, 0.4f, 0.5f};
    // Cylinders count from 1 and the arrays from 0, hence the minus one: cylinder 3 gets 0 in the
    // factory kit and 0.5 in the tuned one.
    for (unsigned cylinder = 1; cylinder <= 6; ++cylinder) {
        factory.add_ff_spread_usg(cylinder, factory_usg[cylinder - 1]);
        tuned.add_ff_spread_usg(cylinder, tuned_usg[cylinder - 1]);
    }
    // The points run over the average difference from peak in Fahrenheit. The factory kit goes
    // from 3 at -50 down to 1 at 0, while the tuned kit has 0.6 at both points.
    factory.set_vibrations_ratio(egt.get_average_diff_from_peak_f_valueprovider(), {{-50, 3}, {0, 1}});
    tuned.set_vibrations_ratio(egt.get_average_diff_from_peak_f_valueprovider(), {{-50, 0.6f}, {0, 0.6f}});
}

void TurboContinentalTuning::tune_egt(Egt& egt, const MultipleExhausts& exhausts)
{
    egt.interpolate_egt_linear({{0, 0}, {0.01f, 700}, {0.5f, 1300}, {1, 1350}, {2, 1800}});
    egt.set_reference_cyl_number(3);
    egt.add_egt_ratio_provider(exhausts.get_egt_ratioprovider());
}

void TurboContinentalTuning::tune_propeller_and_backfires(PropellerAnimation& animation,
                                                          const IPropellerStopAngleProvider& stops,
                                                          BackfireSounds& backfires)
{
    animation.set_propeller_stopangle_provider(stops);
    animation.set_engine_dead_centers(6, 0);
    animation.set_engine_click_max_rpm(150);
    backfires.set_min_stoich_ratio(5.85f);
    backfires.set_max_stoich_ratio(6.1f);
    backfires.set_gain(4);
}

Points TurboContinentalTuning::vibration_amplitude_vs_rpm()
{
    // The curve isn't monotonic: it dips to 0.6 at 2000 rpm and 0.5 at 2350, then stands at 1 from
    // 2500 to 2700.
    return {{0, 0}, {800, 1}, {2000, 0.6f}, {2200, 0.8f}, {2350, 0.5f}, {2500, 1}, {2700, 1}};
}

Points TurboContinentalTuning::vibration_frequency_vs_rpm()
{
    return {{800, 20}, {2700, 10}};
}

} // namespace ZYR::TCM
