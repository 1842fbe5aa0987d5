/*
 * Decides whether an engine may fire during a start, from the fuel in its heads against a minimum
 * and a maximum curve over temperature. update() first clears the cases that need no limit, then
 * applies the starter delay and last the priming window; the result lies in mMaxRatio,
 * mBackfireRatio and mFlooded for the getters. The mixture, zone and primed ratios are instead
 * computed from the current fuel and temperature at each call. Both curves and the rpm limit must
 * be set, or the start is left free. The priming, fuel system and starter are references and must
 * outlive the object.
 */
#include "engine/StartingBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "core/LambdaValueProvider.h"
#include "core/Log.h"
#include "core/Polynomial.h"
#include "core/Random.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/PrimingBehavior.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The straight line through two points, unlimited beyond them.
XYFunction* line(float t1, float kg1, float t2, float kg2)
{
    return Polynomial::from_lagrange({{t1, kg1}, {t2, kg2}});
}

} // namespace

// The shared constructor. A null temperature is allowed only because the constructor with
// cylinders sets the pointer in its body, before anything reads it.
StartingBehavior::StartingBehavior(ISimAdapter& adapter, const IValueProvider* engine_temperature,
                                   const PrimingBehavior& priming, const FuelSystem& fuel_system, Starter& starter)
    : mSim(adapter)
    , mEngineTemperature(engine_temperature)
    , mFuelSystem(fuel_system)
    , mPriming(priming)
    , mStarter(starter)
    , mFloodedMessage("Engine #" + std::to_string(starter.get_engine_number() + 1) +
                      " is flooded by fuel. Set mixture full lean, max throttle and crank the engine. As soon as it "
                      "starts, set mixture full rich again and reduce the RPMs.")
{
}

StartingBehavior::StartingBehavior(ISimAdapter& adapter, const Cylinders& cylinders, const PrimingBehavior& priming,
                                   const FuelSystem& fuel_system, Starter& starter)
    : StartingBehavior(adapter, static_cast<const IValueProvider*>(nullptr), priming, fuel_system, starter)
{
    const ISimAdapter& sim = adapter;
    // The lambda keeps references to the adapter, cylinders and fuel system and reads them at each
    // call, so all three must live as long as this object.
    mOwnedTemperature.reset(new LambdaValueProvider([&sim, &cylinders, &fuel_system] {
        // The fuel temperature is in F and compared as it is: the priming curves are tuned to this.
        const float oat_c = FiniteValues::or_fallback(HeldAir::oat_c(sim), 15.0f);
        // The highest of the three counts: 10 outside, 50 for the fuel and 20 for the heads give
        // 50.
        return std::max({oat_c, fuel_system.get_fuel_temp(), cylinders.get_cht_c()});
    }));
    mEngineTemperature = mOwnedTemperature.get();
}

StartingBehavior::StartingBehavior(ISimAdapter& adapter, const IValueProvider& engine_temperature,
                                   const PrimingBehavior& priming, const FuelSystem& fuel_system, Starter& starter)
    : StartingBehavior(adapter, &engine_temperature, priming, fuel_system, starter)
{
}

StartingBehavior::~StartingBehavior() = default;

float StartingBehavior::temperature() const
{
    return FiniteValues::or_fallback(mEngineTemperature->get_valueprovider_value(), 15.0f);
}

bool StartingBehavior::ready() const
{
    // A negative rpm limit counts as not set. The optimum curve is not required, as it only serves
    // get_optimal_fuel_in_head_kg().
    if (mMinimumPriming && mMaximumPriming && mBehavioralRpmLimitRads >= 0.0f) {
        return true;
    }
    if (!mUnsetLogged) {
        mUnsetLogged = true;
        Log::log() << "StartingBehavior of engine #" << get_engine_number() + 1
                   << ": priming curves or rpm limit not set; the start is not restricted" << std::endl;
    }
    return false;
}

void StartingBehavior::no_restriction()
{
    mMaxRatio = 1.0f;
    mBackfireRatio = 0.0f;
    mFlooded = false;
}

void StartingBehavior::update(float)
{
    const int e = static_cast<int>(get_engine_number());
    const bool host_running = mSim.get_int(DataId::flightmodel_engine_engn_running, e) != 0;
    const float omega = std::fabs(FiniteValues::or_fallback(EngineSpeedHold::host_rads(mSim, e), 0.0f));
    // A pause keeps the last results and draws no new backfire.
    if (mSim.is_sim_paused()) {
        return;
    }
    const float t = static_cast<float>(mSim.get_elapsed_time());
    if (mFirstUpdateTime < 0.0f) {
        mFirstUpdateTime = t;
    }
    // An engine that already runs when the simulation begins has no primed heads; these 10 seconds
    // keep it from being cut.
    if (host_running && t < mFirstUpdateTime + 10.0f) {
        no_restriction();
        return;
    }
    if (!ready()) {
        no_restriction();
        return;
    }
    const float temp = temperature();
    const bool cranking = mStarter.is_running();
    // The delay is fixed on the first frame of a crank, so a temperature that changes meanwhile
    // does not move its end.
    if (cranking && !mStarterWasRunning) {
        mCrankStartTime = t;
        // Colder engines wait longer: at 50, with 4 s extra and 1 s minimum, the delay is 0.75 * 4
        // + 1 = 4 s. From 200 up only the minimum remains.
        mStartDelayS = (1.0f - Helpers::limit_between(temp, 0.0f, 200.0f) / 200.0f) * mColdExtraDelayS + mMinDelayS;
    }
    mStarterWasRunning = cranking;
    // Inside the delay firing is barred whatever the priming; the flooded and backfire values stay
    // as they were.
    if (cranking && mCrankStartTime > t - mStartDelayS) {
        mMaxRatio = 0.0f;
        return;
    }
    // Above this speed the engine counts as started, and its emptying heads must not stop it.
    if (omega > mBehavioralRpmLimitRads) {
        no_restriction();
        return;
    }
    const float min = mMinimumPriming->get_y_value(temp);
    const float max = mMaximumPriming->get_y_value(temp);
    const float fuel = mPriming.get_fuel_in_head_kg();
    // Both ends belong to the window, so fuel exactly at the minimum or maximum still starts the
    // engine.
    if (min <= fuel && fuel <= max) {
        no_restriction();
        // Four of the 100 remainders (96 to 99) give a backfire of strength 1 or 2. The draw is
        // made per update, so more frames per second mean more backfires.
        if (cranking && Random::draw() % 100 >= 96) {
            mBackfireRatio = static_cast<float>(Random::draw() % 2 + 1);
        }
        return;
    }
    mMaxRatio = 0.0f;
    // A maximum at or below 0 never reports flooding; firing is barred all the same.
    if (fuel > max && max > 0.0f) {
        mBackfireRatio = 0.0f;
        // Nine remainders in 100 here, so a flooded engine backfires more than twice as often as a
        // well primed one.
        if (cranking && Random::draw() % 100 >= 91) {
            mBackfireRatio = static_cast<float>(Random::draw() % 2 + 1);
        }
        mFlooded = true;
    }
}

float StartingBehavior::get_max_allowed_ratio() const
{
    return mMaxRatio;
}
float StartingBehavior::get_sparkling_ratio() const
{
    // The spark follows the same 0 or 1 as the allowed ratio, so both are cut and released
    // together.
    return mMaxRatio;
}
float StartingBehavior::get_backfire_ratio() const
{
    return mBackfireRatio;
}

float StartingBehavior::get_min_allowed_ratio() const
{
    if (!mMinimumPriming || !mMaximumPriming) {
        return 0.0f;
    }
    const float fuel = mPriming.get_fuel_in_head_kg();
    // Dry heads (a running engine) open no window: the curves need not be looked at.
    if (!(fuel > 0.0f)) {
        return 0.0f;
    }
    const float temp = temperature();
    const float min = mMinimumPriming->get_y_value(temp);
    const float max = mMaximumPriming->get_y_value(temp);
    // Inside the window the mixture is held at least at the startup ratio, so the engine can catch
    // with the lever lean; outside it the lever is free.
    return min <= fuel && fuel <= max ? mFloodedStartupMixtureRatio : 0.0f;
}

float StartingBehavior::get_sparkling_zone_ratio() const
{
    if (!mMinimumPriming || !mMaximumPriming) {
        return 0.0f;
    }
    const float temp = temperature();
    const float fuel = mPriming.get_fuel_in_head_kg();
    const float min = mMinimumPriming->get_y_value(temp);
    const float max = mMaximumPriming->get_y_value(temp);
    if (!(max - min > 0.0f)) {
        // A window without width: at or below it nothing, above it flooded.
        return fuel > min ? 2.0f : 0.0f;
    }
    // 0 at the minimum, 1 at the maximum and above 1 when flooded: a window of 0.02 to 0.06 kg
    // gives 0.5 for 0.04 kg and 1.5 for 0.08 kg.
    return std::max(0.0f, (fuel - min) / (max - min));
}

float StartingBehavior::get_primed_ratio() const
{
    if (!mMinimumPriming || !mMaximumPriming) {
        return 0.0f;
    }
    if (!mPrimedRatioCurve) {
        // The input is the distance from the window's middle in half widths, so 1 is its edge and
        // 2 lies a half width outside.
        mPrimedRatioCurve.reset(new LinearInterpolation({{0.0f, 0.0f}, {1.0f, 0.2f}, {2.0f, 1.0f}}));
    }
    const float temp = temperature();
    const float fuel = mPriming.get_fuel_in_head_kg();
    const float min = mMinimumPriming->get_y_value(temp);
    const float max = mMaximumPriming->get_y_value(temp);
    // For a window of 0.02 to 0.06 kg the middle is 0.04: 0.05 kg gives 0.1, 0.06 gives 0.2 and
    // 0.08 gives 1. Too little fuel mirrors this with a minus sign, so empty heads give -1.
    const float mid = (min + max) / 2.0f;
    if (fuel < mid) {
        const float d = mid - min;
        // A window without width would divide by 0; it answers 0 instead.
        return d == 0.0f ? 0.0f : -mPrimedRatioCurve->get_y_value((mid - fuel) / d);
    }
    const float d = max - mid;
    return d == 0.0f ? 0.0f : mPrimedRatioCurve->get_y_value((fuel - mid) / d);
}

float StartingBehavior::get_optimal_fuel_in_head_kg() const
{
    return mOptimumPriming ? mOptimumPriming->get_y_value(temperature()) : 0.0f;
}

float StartingBehavior::getPrimingValue(const XYFunction& curve) const
{
    return curve.get_y_value(temperature());
}

int StartingBehavior::get_message(char* buffer) const
{
    if (!mFlooded) {
        return 0;
    }
    std::strcpy(buffer, mFloodedMessage.c_str());
    // The length excludes the closing zero; 0 above means that there is nothing to show.
    return static_cast<int>(mFloodedMessage.size());
}

int StartingBehavior::get_message_type() const
{
    return 3;
}

void StartingBehavior::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void StartingBehavior::set_minimum_priming_values(float t1, float kg1, float t2, float kg2)
{
    // The line runs on past both points: 0.06 kg at 0 and 0.01 kg at 50 reach 0 at 60 and turn
    // negative beyond, where a warm engine needs no priming at all.
    mMinimumPriming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_minimum_priming_values(Points points)
{
    mMinimumPriming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_optimum_priming_values(float t1, float kg1, float t2, float kg2)
{
    mOptimumPriming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_optimum_priming_values(Points points)
{
    mOptimumPriming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_maximum_priming_values(float t1, float kg1, float t2, float kg2)
{
    mMaximumPriming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_maximum_priming_values(Points points)
{
    mMaximumPriming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_flooded_startup_mixture_ratio(float ratio)
{
    mFloodedStartupMixtureRatio = ratio;
}
void StartingBehavior::set_behavioral_rpm_limit(float rpm)
{
    // Stored in rad/s because update() compares it with the host's speed in that unit.
    mBehavioralRpmLimitRads = Helpers::rpm_to_rads(rpm);
}

void StartingBehavior::set_startup_delays(float min_s, float cold_extra_s)
{
    mMinDelayS = min_s;
    mColdExtraDelayS = cold_extra_s;
}

void StartingBehavior::set_unflooding_message(const char* message)
{
    mFloodedMessage = message != nullptr ? message : "";
}

bool StartingBehavior::is_flooded() const
{
    return mFlooded;
}
unsigned StartingBehavior::get_engine_number() const
{
    // The starter's number is the only one kept, so host reads and messages refer to the same
    // engine.
    return mStarter.get_engine_number();
}

} // namespace ZYR
