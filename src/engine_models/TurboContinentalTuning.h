#pragma once

#include "core/Point.h"

namespace ZYR {

class BackfireSounds;
class ChtBasedOilTemp;
class Egt;
class FuelFlowSpreadsContainer;
class IPropellerStopAngleProvider;
class MultipleExhausts;
class OilSystem;
class PropellerAnimation;
class SparkPlugs;
class Starter;
class StarterLinearSpeedUpdater;
class TimeDamage;

namespace TCM {

// What the turbocharged Continentals share in their tuning: oil, starter, plugs,
// injector kits, exhaust temperatures, propeller stops, backfires and vibration.
class TurboContinentalTuning
{
public:
    static constexpr float OIL_TBO_H = 50.0f;
    static constexpr float OIL_MIN_USG = 1.75f;

    static void tune_oil(OilSystem& oil, ChtBasedOilTemp& oil_temp, float full_usg);
    // The updater and the damage stay the caller's.
    static void tune_starter(Starter& starter, const StarterLinearSpeedUpdater& heating, const TimeDamage& wear);
    static void tune_spark_plugs(SparkPlugs& plugs);
    static void add_injector_kits(FuelFlowSpreadsContainer& kits, const Egt& egt);
    static void tune_egt(Egt& egt, const MultipleExhausts& exhausts);
    static void tune_propeller_and_backfires(PropellerAnimation& animation, const IPropellerStopAngleProvider& stops,
                                             BackfireSounds& backfires);
    static Points vibration_amplitude_vs_rpm();
    static Points vibration_frequency_vs_rpm();
};

} // namespace TCM
} // namespace ZYR
