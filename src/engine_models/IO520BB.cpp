/*
 * Supplies the figures and the frame order of one injected engine, whose parts come from the base
 * class TCMInjectedEngine. The constructor passes a filled Tuning down to that base. From then on
 * update steps the parts through one template walk, and get_frame_order runs the same walk with a
 * collector, so the reported order cannot drift from the order used.
 */
#include "engine_models/IO520BB.h"

#include "airframe/EngineCoolingSounds.h"
#include "airframe/StartupSounds.h"
#include "engine/AdditionalThrust.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Combustion.h"
#include "engine/Egt.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "engine/FuelFlow.h"
#include "engine/ManifoldPressure.h"
#include "host/ISimAdapter.h"

namespace ZYR::TCM {

// tuning is static because it runs before the base is constructed: it may read the adapter
// argument but no member.
IO520BB::IO520BB(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y, float z)
    : TCMInjectedEngine(adapter, selector, battery, x, y, z, tuning(adapter))
{
}

IO520BB::~IO520BB() = default;

// FramePartUpdate dereferences each part without a null test, so a part named directly here must
// have been built. mAdditionalThrust belongs in the walk because tuning switches additional_thrust
// on; IO550C switches it off and leaves the part out.
template <class Step>
void IO520BB::for_each_frame_part(Step& step) const
{
    oil_fuel_and_cylinders(step);
    step(mEngineMonitor);
    step(mEgt);
    step(mCombustion);
    step(mManifoldPressure);
    step(mFuelFlow);
    step(mChtAlgorithm);
    step(mAdditionalThrust);
    controls_and_power(step);
    step(mCoolingSounds);
    step(mStartupSounds);
    mixture_parts(step);
    start_and_wear(step);
}

void IO520BB::update(float dt)
{
    // Both locals live until the function returns, so they span the base update and the whole
    // walk. They are destroyed in reverse order, air before hold.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    // The walk takes its step by non-const reference, so the step needs a name and cannot be a
    // temporary.
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

std::vector<IUpdate*> IO520BB::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

TCMInjectedEngine::Tuning IO520BB::tuning(const ISimAdapter& adapter)
{
    // The old host's flight model needs more power at the bottom of the charts and less at the top.
    const bool old_host = adapter.get_sim_version() < 11000;
    // The test above is strict: a host reporting 11000 counts as new and gets 3 hp at 8 inHg, one
    // reporting 10999 gets 9 hp.
    const float low = old_host ? 9.0f : 3.0f;
    const float top = old_host ? 292.125f : 302.1f;
    Tuning t;
    t.name = "Teledyne Continental Motors IO-520-BB";
    t.rated_hp = 285;
    t.overhaul_price = 36000;
    t.dual_speed_pump = false;
    t.additional_thrust = true;
    t.early_power_manager = false;
    t.oil_pressure_multiplier = -1;
    t.oil_cht_low_f = 200;
    t.oil_cht_high_f = 460;
    t.oil_low_f = 100;
    t.oil_high_f = 240;
    t.min_blade_pitch = 12;
    t.feathering = false;
    t.plug_price_massive = 34;
    t.plug_price_fine_wire = 95;
    t.pump_max_flow_kgs = 0.0103f;
    t.pump_low_flow_kgs = 0;
    t.cht_low_f = 200;
    t.cht_high_f = 460;
    t.cowl_closed = 0.9f;
    t.cowl_open = 0.8f;
    t.ias_factor_0 = 1.15f;
    t.ias_factor_200 = 0.78f;
    t.oversquare = {{1000, 20, 22}, {1900, 23, 25}, {2200, 26, 30}, {2550, 26, 30}};
    t.low_cht_f = 194;
    t.priming = {246, 0.02f, 0.0082041f, 0.03f, 0.0123f, 0.06f, 0.02091f};
    t.pipes_cht_share = -1;
    t.click_gain = 3;
    t.backfire_min = 1.87f;
    t.backfire_max = 2;
    t.sfc_low = 6.13e-08f;
    t.sfc_high = 6.23e-08f;
    t.egt_rise = {{0, 0}, {0.01f, 700}, {0.5f, 1100}, {1, 1350}, {2, 1800}};
    t.base_flow_gph = {{0, 1}, {0.26f, 9}, {0.83f, 22}, {1, 23.4f}};
    t.prop_speed_ratio_rpm = {{0, 0}, {50, 0.4f}, {1000, 0.75f}, {2700, 1}};
    t.oat_ratio = {{-20, 1.055f}, {20, 0.945f}};
    t.vibration_amplitude = {{0, 0}, {800, 1}, {1000, 0.6f}, {1500, 0.4f}, {2100, 0.6f}, {2700, 1}};
    t.throttle_start_setting = 0.1f;
    t.monitor_deg_c = false;
    // The nesting is altitude, then rpm, then pairs of manifold pressure and horsepower. At
    // altitude 0 and 2500 rpm, 18 inHg gives 136 hp and 29 inHg gives 266. The host version
    // changes the 8 inHg point of each curve, but the upper end only at 2700 rpm in the charts for
    // 0, 3000 and 6000.
    t.power_charts = {
        {0,
         {{1800, {{8, low}, {18, 82}, {29.6f, 158}}},
          {1900, {{8, low}, {18, 90}, {29.6f, 172}}},
          {2000, {{8, low}, {18, 96}, {29.6f, 190}}},
          {2100, {{8, low}, {18, 106}, {29.4f, 206}}},
          {2200, {{8, low}, {18, 116}, {29.2f, 226}}},
          {2300, {{8, low}, {18, 122}, {29, 240}}},
          {2400, {{8, low}, {18, 130}, {29, 250}}},
          {2500, {{8, low}, {18, 136}, {29, 266}}},
          {2600, {{8, low}, {18, 144}, {28.9f, 278}}},
          {2700, {{8, low}, {18, 146}, {28.8f, top}}}}},
        {3000,
         {{1800, {{8, low}, {18, 92}, {29, 168}}},
          {2100, {{8, low}, {19.9f, 128}, {22.9f, 156.5f}}},
          {2300, {{8, low}, {18, 132}, {23.1f, 185}}},
          {2500, {{8, low}, {18, 148}, {23.8f, 214}}},
          {2700, {{8, low}, {18, 160}, {29, top}}}}},
        {6000,
         {{1800, {{8, low}, {18, 100}, {29, 168}}},
          {2100, {{8, low}, {17, 105}, {22, 156}}},
          {2300, {{8, low}, {17, 126}, {23, 188}}},
          {2500, {{8, low}, {17, 142}, {22, 194}}},
          {2700, {{8, low}, {18, 160}, {29, top}}}}},
        {10000,
         {{1800, {{8, low}, {20, 116}, {23, 144}}},
          {2100, {{8, low}, {17.8f, 128}, {20.1f, 159}}},
          {2300, {{8, low}, {20, 170}, {23, 206}}},
          {2500, {{8, low}, {20, 183}, {23, 230}}},
          {2700, {{8, low}, {20, 200}, {23, 245}}}}},
        {14000,
         {{1800, {{8, low}, {18, 107}, {29, 204}}},
          {2100, {{8, low}, {16.8f, 131.68f}, {22, 186}}},
          {2300, {{8, low}, {16.8f, 144.5f}, {23, 224}}},
          {2500, {{8, low}, {16.5f, 165}, {22, 234}}},
          {2700, {{8, low}, {18, 188}, {29, 362.1f}}}}},
    };
    return t;
}

} // namespace ZYR::TCM
