/*
 * Supplies the figures and the frame order of one injected engine that can also be paired with a
 * second one. Construction passes a Tuning to the base class, whose power charts are computed from
 * one sea-level table and a factor for each altitude. update and get_frame_order share one walk
 * over the parts. The remaining methods forward rigging differences, governor slaving and twin
 * pairing to the parts, so they rely on those parts having been built.
 */
#include "engine_models/IO550C.h"

#include "airframe/EngineCoolingSounds.h"
#include "airframe/StartupSounds.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Combustion.h"
#include "engine/Egt.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "engine/FuelFlow.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/RedboxDamage.h"
#include "engine/Throttle.h"
#include "engine_models/TCMAutostartConfiguration.h"
#include "fuel_oil_prop/PropGovernor.h"

namespace ZYR::TCM {

IO550C::IO550C(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y, float z)
    : TCMInjectedEngine(adapter, selector, battery, x, y, z, tuning())
{
    // Assigned after the base constructor has finished, so nothing that constructor does can
    // depend on it.
    mGovernorMessages = true;
}

IO550C::~IO550C() = default;

// The order differs from IO520BB: controls and sounds step before the monitor, and fuel flow steps
// before combustion, so combustion follows the flow of the same frame. As there, a null part would
// be dereferenced by FramePartUpdate.
template <class Step>
void IO550C::for_each_frame_part(Step& step) const
{
    oil_fuel_and_cylinders(step);
    controls_and_power(step);
    step(mStartupSounds);
    step(mCoolingSounds);
    step(mEngineMonitor);
    step(mEgt);
    step(mFuelFlow);
    step(mCombustion);
    step(mManifoldPressure);
    mixture_parts(step);
    step(mChtAlgorithm);
    start_and_wear(step);
}

void IO550C::update(float dt)
{
    // These two must stay named locals. As temporaries they would be destroyed at once instead of
    // after the last part has stepped.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

std::vector<IUpdate*> IO550C::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

TCMInjectedEngine::Tuning IO550C::tuning()
{
    Tuning t;
    t.name = "Teledyne Continental Motors IO-550-C";
    t.rated_hp = 300;
    t.overhaul_price = 35000;
    t.dual_speed_pump = true;
    t.additional_thrust = false;
    t.early_power_manager = true;
    t.oil_pressure_multiplier = 1;
    t.oil_cht_low_f = 230;
    t.oil_cht_high_f = 446;
    t.oil_low_f = 80;
    t.oil_high_f = 240;
    t.min_blade_pitch = 7;
    t.feathering = true;
    t.plug_price_massive = 32;
    t.plug_price_fine_wire = 84;
    t.pump_max_flow_kgs = 0.008f;
    t.pump_low_flow_kgs = 0.006f;
    t.cht_low_f = 230;
    t.cht_high_f = 446;
    t.cowl_closed = 1;
    t.cowl_open = 0.9f;
    t.ias_factor_0 = 1.1f;
    t.ias_factor_200 = 0.8f;
    t.oversquare = {{1000, 20, 22}, {2100, 25, 26}, {2500, 29, 30}};
    t.low_cht_f = 212;
    t.priming = {314, 0.008f, 0.005f, 0.014f, 0.008f, 0.028f, 0.018f};
    t.pipes_cht_share = 0.4f;
    t.click_gain = 1;
    t.backfire_min = 1.61f;
    t.backfire_max = 1.67f;
    t.sfc_low = 6.5e-08f;
    t.sfc_high = 6.6e-08f;
    t.egt_rise = {{0, 0}, {0.01f, 700}, {0.5f, 1000}, {1, 1200}, {2, 1800}};
    t.egt_power_vs_ff = {{0.07f, 10}, {0.25f, 1}};
    t.base_flow_gph = {{0, 3}, {0.23f, 10}, {0.51f, 20}, {0.7f, 23}, {0.83f, 25}, {1, 28}};
    t.prop_speed_ratio_rpm = {{0, 0}, {1000, 0.75f}, {2700, 1}};
    t.oat_ratio = {{-20, 1.038f}, {20, 0.977f}};
    t.vibration_amplitude = {{0, 0}, {800, 1}, {1000, 0.6f}, {1500, 0.4f}, {2100, 0.4f}, {2700, 1}};
    t.throttle_start_setting = 0.15f;
    t.monitor_deg_c = true;
    // Sea-level horsepower at 14 inHg, 18 inHg and the chart's top; higher up the same MAP
    // gives more power by the altitude's factor, the 2 hp at 8 inHg excepted.
    struct SeaLevel {
        float rpm, hp14, hp18, top_map, top_hp;
    };
    // The rows are rpm, power at 14 inHg, power at 18 inHg, then the highest manifold pressure and
    // its power.
    const SeaLevel sea_level[] = {
        {1900, 52.9f, 90, 29, 190},      {2100, 71.15f, 113, 29.4f, 226},    {2300, 88.96f, 136, 29, 263},
        {2500, 100.7f, 150, 28.8f, 286}, {2700, 106.8f, 159, 28.6f, 307.5f},
    };
    const std::pair<float, float> altitudes[] = {{0, 1},
                                                 {4000, 1.07f},
                                                 {8000, 1.161f},
                                                 {10000, 1.1253f},
                                                 {16000, 1.26f}};
    // Builds five charts of five curves. For 2500 rpm at 8000 the factor 1.161 turns 150 hp at 18
    // inHg into 174.15, and the top point of 286 hp at 28.8 inHg into about 332. The pressures
    // themselves are not scaled.
    for (const auto& altitude : altitudes) {
        AltitudeChart chart{altitude.first, {}};
        const float k = altitude.second;
        for (const SeaLevel& c : sea_level)
            chart.curves.push_back({c.rpm, {{8, 2}, {14, c.hp14 * k}, {18, c.hp18 * k}, {c.top_map, c.top_hp * k}}});
        t.power_charts.push_back(chart);
    }
    return t;
}

void IO550C::set_prop_governor_rpm_diff(float rpm)
{
    mGovernor->set_rpm_diff(rpm);
}

void IO550C::set_mixture_ratio_diff(float diff)
{
    mMixture->set_mixture_ratio_diff(diff);
}

void IO550C::set_throttle_ratio_diff(float diff)
{
    mThrottle->set_max_allowed_error_ratio(diff);
}

// The engine this is called on becomes the follower and the argument stays the leader. Both
// governors are dereferenced, so both engines must be fully built.
void IO550C::slave_prop_governor_to(const IO550C& master)
{
    mGovernor->slave_to(*master.mGovernor);
}

// The single-engine flags are cleared on both engines, but the autostart link runs one way, from
// this engine to the next. Call it on the engine that is to start first.
void IO550C::set_next_engine(IO550C& next)
{
    for (IO550C* engine : {this, &next}) {
        engine->mEngineMonitor->set_is_single_engine(false);
        engine->mRedboxDamage->set_is_single_engine(false);
    }
    mAutostart->set_next_engine(next);
}

} // namespace ZYR::TCM
