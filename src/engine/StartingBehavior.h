#pragma once

#include <memory>
#include <string>

#include "core/IMaxRatioRequest.h"
#include "core/IMessenger.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"
#include "engine/ICombustionDataProvider.h"
#include "engine/IMinRatioRequest.h"

namespace ZYR {

class Cylinders;
class FuelSystem;
class ISimAdapter;
class IValueProvider;
class PrimingBehavior;
class Starter;
class XYFunction;

// Judges the primed fuel in the cylinder heads against the minimum and maximum priming
// curves of the engine temperature: inside the window the engine may fire (with
// backfires), above it the engine is flooded, below it it will not fire. Adds a start
// delay that grows when the engine is cold.
class StartingBehavior : public IUpdate,
                         public IMaxRatioRequest,
                         public IMinRatioRequest,
                         public ICombustionDataProvider,
                         public IMessenger,
                         public ISystemVisitable
{
public:
    StartingBehavior(ISimAdapter& adapter, const Cylinders& cylinders, const PrimingBehavior& priming,
                     const FuelSystem& fuel_system, Starter& starter);
    StartingBehavior(ISimAdapter& adapter, const IValueProvider& engine_temperature, const PrimingBehavior& priming,
                     const FuelSystem& fuel_system, Starter& starter);
    ~StartingBehavior() override;

    void update(float dt) override;
    float get_max_allowed_ratio() const override;
    float get_min_allowed_ratio() const override;
    float get_sparkling_ratio() const override;
    float get_backfire_ratio() const override;
    float get_sparkling_zone_ratio() const override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    void accept(ISystemVisitor& visitor) override;

    void set_minimum_priming_values(float t1, float kg1, float t2, float kg2);
    void set_minimum_priming_values(Points points);
    void set_optimum_priming_values(float t1, float kg1, float t2, float kg2);
    void set_optimum_priming_values(Points points);
    void set_maximum_priming_values(float t1, float kg1, float t2, float kg2);
    void set_maximum_priming_values(Points points);
    void set_flooded_startup_mixture_ratio(float ratio);
    void set_behavioral_rpm_limit(float rpm);
    void set_startup_delays(float min_s, float cold_extra_s);
    void set_unflooding_message(const char* message);

    // -1 .. 1 around the middle of the window, for primer gauges.
    float get_primed_ratio() const;
    float get_optimal_fuel_in_head_kg() const;
    float getPrimingValue(const XYFunction& curve) const;
    bool is_flooded() const;
    unsigned get_engine_number() const;

private:
    StartingBehavior(ISimAdapter& adapter, const IValueProvider* engine_temperature, const PrimingBehavior& priming,
                     const FuelSystem& fuel_system, Starter& starter);
    float temperature() const;
    // The curves that must be set before any judgement; logged once when missing.
    bool ready() const;
    void no_restriction();

    ISimAdapter& mSim;
    std::unique_ptr<IValueProvider> mOwnedTemperature;
    const IValueProvider* mEngineTemperature;
    const FuelSystem& mFuelSystem;
    const PrimingBehavior& mPriming;
    Starter& mStarter;
    std::string mFloodedMessage;
    std::unique_ptr<XYFunction> mMinimumPriming;
    std::unique_ptr<XYFunction> mOptimumPriming;
    std::unique_ptr<XYFunction> mMaximumPriming;
    mutable std::unique_ptr<LinearInterpolation> mPrimedRatioCurve;
    float mMaxRatio = 0.0f;
    float mBackfireRatio = 0.0f;
    float mMinDelayS = 0.2f;
    float mColdExtraDelayS = 1.0f;
    bool mFlooded = false;
    float mBehavioralRpmLimitRads = -1.0f;
    float mCrankStartTime = 0.0f;
    float mStartDelayS = 0.0f;
    float mFirstUpdateTime = -1.0f;
    bool mStarterWasRunning = false;
    float mFloodedStartupMixtureRatio = 0.6f;
    mutable bool mUnsetLogged = false;
};

} // namespace ZYR
