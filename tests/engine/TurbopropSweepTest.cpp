/*
 * Drives the ITT part, the FADEC, the inertial separator and the spark plugs together on one
 * simulated host with zeros, huge numbers, NaN and infinity. Each input holds its value for three
 * steps in which starter and engine go on, stay on and go off. After each step the host items and
 * the plugs' ratio must be finite, and after the three steps the saved values too. The parts live
 * through the whole sweep, so whatever one input leaves inside them is carried into the next.
 */
#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "engine/ITT.h"
#include "engine/InertialSeparator.h"
#include "engine/SparkPlugs.h"
#include "engine/TurboPropFadec.h"
#include "engine/TurbineMixtureSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class TurbopropSweepTest : public EngineFixture
{};

} // namespace

// Whatever the host feeds the turbine parts and the plugs, only finite values reach
// the host and the state file.
TEST_F(TurbopropSweepTest, GarbageFromTheHostNeverComesBackAsNaN)
{
    // LIMIT_BY_SETTING cuts the throttle only while this setting is on; without it an ITT above
    // 800 would not reach the cut.
    GeneralSettings::get_instance()->set_setting(SettingsId::itt_limiter, true);
    TurbineMixtureSystem lever(sim, 0, 0.6f);
    ITT itt(sim, lever);
    TurboPropFadec fadec(sim, itt, *GeneralSettings::get_instance());
    fadec.set_itt_limit_c(800, TurboPropFadec::LIMIT_BY_SETTING);
    fadec.set_torque_limit_lbs(4420);
    RatioProvider power;
    // Without power the separator neither moves nor writes to the host.
    power.set_ratio(1);
    InertialSeparator separator(sim, power, 0);
    separator.set_switch(true);
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FixedMixture mixture;
    SparkPlugs plugs(sim, cylinders, mixture);
    plugs.add_sparkplugs_type("Massive", "", 30);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);

    const double grid[] = {0.0, -1.0, 50.0, 1e30, -1e30, NAN, INFINITY};
    const DataId inputs[] = {DataId::flightmodel_engine_engn_n1,
                             DataId::flightmodel_engine_engn_itt_c,
                             DataId::weather_temperature_ambient_c,
                             DataId::flightmodel_engine_engn_thro,
                             DataId::flightmodel_engine_engn_thro_use,
                             DataId::flightmodel_engine_engn_trq,
                             DataId::flightmodel2_engines_prop_rotation_speed_rad_sec,
                             DataId::flightmodel_engine_engn_tacrad};
    // Two of these are inputs as well: once such an item counts as written, a NaN put into it has
    // to be replaced within the same step.
    const DataId written[] = {DataId::flightmodel_engine_engn_itt_c, DataId::flightmodel_engine_engn_thro_use,
                              DataId::cockpit2_ice_anti_ice_engine_air};
    for (double value : grid) {
        for (DataId input : inputs) {
            sim.set_array(input, {value});
            for (int starter : {1, 1, 0}) {
                sim.set_array(DataId::flightmodel2_engines_starter_is_running, {static_cast<double>(starter)});
                sim.set_array(DataId::flightmodel_engine_engn_running, {static_cast<double>(starter)});
                itt.update(0.1f);
                fadec.update(0.1f);
                separator.update(0.1f);
                plugs.update(0.1f);
                for (DataId id : written) {
                    if (sim.write_count(id) > 0) {
                        ASSERT_TRUE(std::isfinite(sim.value(id, 0))) << id << " after " << input << " = " << value;
                    }
                }
                ASSERT_TRUE(std::isfinite(plugs.get_ratioprovider_value())) << input << " = " << value;
            }
            DataContainer state;
            itt.save_state(state);
            plugs.save_state(state);
            ASSERT_TRUE(std::isfinite(state.get_float("system.engine[0].ITT"))) << input << " = " << value;
            ASSERT_TRUE(std::isfinite(state.get_float("system.engine[0].sparkplugs.leftfouling")));
            // Back to a plain 50, so the next input is tried alone, on parts that have already met
            // the earlier ones.
            sim.set_array(input, {50.0});
        }
    }
}
