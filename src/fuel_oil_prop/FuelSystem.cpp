/*
 * Models the fuel between the feed and the engine, one step per unpaused update(). Each step reads
 * the engine state and temperatures, then works out pipe temperature, fuel temperature and
 * density, the seconds of fuel in the lines, the pressure and last the vapour. The order matters,
 * since each stage uses fields set by the earlier ones. The getters return the stored results,
 * while the get_updated functions compute a step without storing it.
 */
#include "fuel_oil_prop/FuelSystem.h"

#include <algorithm>
#include <string>

#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "core/LambdaValueProvider.h"
#include "core/ValueProvider.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/IFuelPump.h"
#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float VAPOUR_LOW_F = 122.0f;
constexpr float VAPOUR_HIGH_F = 338.0f;

float heat(float target, float current, float dt)
{
    return Helpers::heat_equation(target, current, dt);
}

} // namespace

FuelSystem::FuelSystem(ISimAdapter& adapter, const IRpmProvider& rpm, const IFuelPump& pump,
                       const IRatioProvider& fuel_available)
    : System(adapter)
    , mFuelPump(pump)
    , mRpmProvider(rpm)
    , mFuelAvailable(fuel_available)
    , mOwnedTargetProvider(new ValueProvider(24.0f))
    , mTargetPressureProvider(mOwnedTargetProvider.get())
{
    // The pump supplies the engine number, so it must already answer number() at this point.
    const std::string n = std::to_string(pump.number());
    set_name("Engine " + n + " Fuel System");
    set_id("system.engine[" + n + "].fuel");
}

FuelSystem::~FuelSystem() = default;

void FuelSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelSystem::on_enable()
{
    System::on_enable();
    // Starts from the outside air, so that the first step does not warm up from the zero defaults.
    mPipelinesTemp = Cylinders::outside_air_f(get_adapter());
    mFuelTemp = 0.95f * mPipelinesTemp;
}

float FuelSystem::fuel_flow() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_ff,
                                    static_cast<int>(get_engine_number()));
}

// The cases are tried in order. Pump on with the engine off and little flow gives 10 below outside
// air. A running engine or some flow gives a third of the way to the cylinder heads: air 80 and
// heads 380 give 180. Otherwise the heads' share counts, never below outside air: heads 300 at
// factor 0.5 give 150.
float FuelSystem::get_pipes_target_temp() const
{
    const float ff = fuel_flow();
    if (mEngineRunning == 0 && mFuelPump.is_on() && ff < 0.005f) {
        return mOatF - 10.0f;
    }
    if (mEngineRunning != 0 || ff >= 0.0005f) {
        return mOatF + (mChtF - mOatF) / 3.0f;
    }
    return std::max(mOatF, mChtF * mChtPipestempFactor);
}

float FuelSystem::get_updated_pipes_temp(float dt) const
{
    const float target = get_pipes_target_temp();
    // With flow the pipes take the target at once; the gradual drift below is for a stopped
    // engine.
    if (mEngineRunning != 0 || fuel_flow() > 0.0005f) {
        return target;
    }
    float t = mPipelinesTemp + heat(target, mPipelinesTemp, dt) * 100000.0f;
    // Beyond the heat step the temperature drifts 0.72 per second towards the target, and the
    // 0.0001 band settles it there.
    if (t > target + 0.0001f) {
        t -= 0.72f * dt;
    } else if (t < target - 0.0001f) {
        t += 0.72f * dt;
    } else {
        t = target;
    }
    return t;
}

// Flowing fuel tends to 10 below outside air, faster with more flow until the ratio reaches 1;
// still fuel tends to 95% of the pipe temperature. The pipe temperature is a parameter so that
// update() can pass the one it has just computed.
float FuelSystem::fuel_temp_after(float dt, float pipes_temp) const
{
    const float ff = fuel_flow();
    if (ff > 0.0005f) {
        return mFuelTemp + heat(mOatF - 10.0f, mFuelTemp, dt) * std::min(1.0f, ff / 0.010312f) * 2000000.0f;
    }
    return mFuelTemp + heat(0.95f * pipes_temp, mFuelTemp, dt) * 400000.0f;
}

float FuelSystem::get_updated_fuel_temp(float dt) const
{
    return fuel_temp_after(dt, mPipelinesTemp);
}

float FuelSystem::get_updated_fuel_density(float dt) const
{
    // Density falls in a straight line with temperature: at 100 it is about 0.6468.
    return 0.73403275f - 0.000872727f * get_updated_fuel_temp(dt);
}

void FuelSystem::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const int n = static_cast<int>(get_engine_number());
    // These three fields are read first because the temperature helpers below depend on them.
    mEngineRunning = sim.get_int(DataId::flightmodel_engine_engn_running, n);
    mChtF = Helpers::limit_between(FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_cht_c, n, 59.0f),
                                   -1000.0f, 5000.0f);
    mOatF = Cylinders::outside_air_f(sim);

    mPipelinesTemp = FiniteValues::or_fallback(get_updated_pipes_temp(dt), mOatF);
    mFuelTemp = FiniteValues::or_fallback(fuel_temp_after(dt, mPipelinesTemp), mOatF);
    mFuelDensity = 0.73403275f - 0.000872727f * mFuelTemp;

    const bool pump_on = mFuelPump.is_on();
    float target = 0.0f;
    bool emptied = false;
    if (mFuelAvailable.get_ratioprovider_value() > 0.0f) {
        // Lines gain one second of fuel per second until the burnout time is reached.
        if (mFuelInLinesSec < mFuelBurnoutTimeS) {
            mFuelInLinesSec += dt;
        }
    } else if (mFuelInLinesSec > 0.0f && mEngineRunning != 0) {
        const float throttle =
            Helpers::limit_between(FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_thro, n), 0.0f, 1.0f);
        // Consumption follows the throttle: a reserve of 2 seconds lasts 5 seconds at closed
        // throttle and 2 at full.
        mFuelInLinesSec -= (0.4f + 0.6f * throttle) * dt;
    } else if (mFuelInLinesSec >= -0.1f && mFuelInLinesSec < 0.0f) {
        // Just emptied: the lines must refill before the fuel reaches the engine again.
        mFuelInLinesSec = -2.0f;
        mHoldsFuel = false;
        emptied = true;
    }
    if (!emptied) {
        mHoldsFuel = mFuelInLinesSec > 0.0f;
        target =
            mHoldsFuel ? FiniteValues::or_fallback(mTargetPressureProvider->get_valueprovider_value(), 0.0f) : 0.0f;
    }
    if (pump_on || mEngineRunning != 0) {
        // Closes the gap at a rate of one per second: from 0 towards 24 with a dt of 0.1 adds 2.4.
        // The limit of 0.5 keeps a long frame from overshooting the target.
        mFuelPressurePsi += Helpers::limit_between(dt, 0.0f, 0.5f) * (target - mFuelPressurePsi);
    } else {
        mFuelPressurePsi += (target - mFuelPressurePsi) / mEngineoffFuelpressTc;
    }
    mFuelPressurePsi = FiniteValues::or_fallback(mFuelPressurePsi, 0.0f);

    if (pump_on && mEngineRunning != 0) {
        mVaporRatio = 0.0f;
    } else if (pump_on) {
        // Pumping without the engine clears full vapour in about 29 seconds.
        mVaporRatio -= 0.034f * dt;
    } else if (mFuelTemp < VAPOUR_LOW_F) {
        mVaporRatio = 0.0f;
    } else if (mFuelTemp > VAPOUR_HIGH_F) {
        mVaporRatio = 1.0f;
    } else {
        // Between the limits vapour builds in proportion to temperature: at 230, halfway, it gains
        // 0.004 per second.
        mVaporRatio += (mFuelTemp - VAPOUR_LOW_F) / (VAPOUR_HIGH_F - VAPOUR_LOW_F) * 0.008f * dt;
    }
    mVaporRatio = Helpers::limit_between(FiniteValues::or_fallback(mVaporRatio, 0.0f), 0.0f, 1.0f);
}

bool FuelSystem::is_running() const
{
    return false;
}

float FuelSystem::get_ratioprovider_value() const
{
    return mHoldsFuel ? 1.0f : 0.0f;
}

void FuelSystem::set_target_fuel_pressure_psi(float engine_psi, float pump_psi, float rpm_ref)
{
    // The provider is asked on every update, so pump and engine changes take effect at once. Below
    // rpm_ref the engine pressure scales with speed: 20 psi at 300 of 600 rpm gives 10. The zero
    // test avoids a division by zero.
    mOwnedTargetProvider.reset(new LambdaValueProvider([this, engine_psi, pump_psi, rpm_ref] {
        if (mFuelPump.is_on()) {
            return pump_psi;
        }
        if (mEngineRunning != 0) {
            return engine_psi;
        }
        const float rpm = mRpmProvider.get_rpm();
        if (rpm > rpm_ref) {
            return engine_psi;
        }
        return rpm_ref != 0.0f ? engine_psi * rpm / rpm_ref : 0.0f;
    }));
    // The raw pointer must follow each reset, since the provider it pointed to may be gone.
    mTargetPressureProvider = mOwnedTargetProvider.get();
}

void FuelSystem::set_target_fuel_pressure_psi(const IValueProvider& provider)
{
    // Here the caller keeps ownership, so the provider must outlive this object or its next
    // replacement.
    mOwnedTargetProvider.reset();
    mTargetPressureProvider = &provider;
}

float FuelSystem::get_fuel_in_lines_sec() const
{
    return mFuelInLinesSec;
}
float FuelSystem::get_pipelines_temp() const
{
    return mPipelinesTemp;
}
float FuelSystem::get_fuel_temp() const
{
    return mFuelTemp;
}
float FuelSystem::get_fuel_density() const
{
    return mFuelDensity;
}
float FuelSystem::get_fuel_pressure_psi() const
{
    return mFuelPressurePsi;
}
float FuelSystem::get_fuel_density_ratio() const
{
    return mFuelDensity / 0.721f;
}
float FuelSystem::get_fuel_ratio() const
{
    return 1.0f - mVaporRatio;
}
float FuelSystem::get_vapor_ratio() const
{
    return mVaporRatio;
}
unsigned FuelSystem::get_engine_number() const
{
    return mFuelPump.number();
}
void FuelSystem::set_fuel_burnout_time_s(float seconds)
{
    mFuelBurnoutTimeS = seconds;
}
void FuelSystem::set_cht_pipestemp_factor(float factor)
{
    mChtPipestempFactor = factor;
}
void FuelSystem::set_engineoff_fuelpress_tc(float tc)
{
    mEngineoffFuelpressTc = tc;
}

} // namespace ZYR
