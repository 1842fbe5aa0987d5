/*
 * Declares the fuel line model, which refers to its pump, speed source and fuel supply without
 * owning them, so all three must outlive it. It serves others as a ratio provider, and its target
 * pressure comes either from a provider it owns or from one lent by the caller.
 */
#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class IFuelPump;
class IRpmProvider;
class IValueProvider;

// The fuel lines between an engine's feed and its cylinders: the seconds of fuel they
// hold, the fuel pressure, the fuel and pipe temperatures, the density and the vapour.
// Answers 1 while the lines hold fuel.
class FuelSystem : public System, public IRatioProvider
{
public:
    FuelSystem(ISimAdapter& adapter, const IRpmProvider& rpm, const IFuelPump& pump,
               const IRatioProvider& fuel_available);
    ~FuelSystem() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void update(float dt) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

    float get_fuel_in_lines_sec() const;
    float get_pipelines_temp() const;
    float get_fuel_temp() const;
    float get_fuel_density() const;
    float get_fuel_pressure_psi() const;
    float get_fuel_density_ratio() const;
    float get_fuel_ratio() const;
    float get_vapor_ratio() const;
    unsigned get_engine_number() const;
    float get_pipes_target_temp() const;
    // This and the next two compute from the current fields and change nothing; update() is what
    // stores a step.
    float get_updated_pipes_temp(float dt) const;
    float get_updated_fuel_temp(float dt) const;
    float get_updated_fuel_density(float dt) const;

    void set_fuel_burnout_time_s(float seconds);
    void set_cht_pipestemp_factor(float factor);
    void set_engineoff_fuelpress_tc(float tc);
    void set_target_fuel_pressure_psi(float engine_psi, float pump_psi, float rpm_ref);
    void set_target_fuel_pressure_psi(const IValueProvider& provider);

private:
    float fuel_flow() const;
    float fuel_temp_after(float dt, float pipes_temp) const;

    const IFuelPump& mFuelPump;
    const IRpmProvider& mRpmProvider;
    const IRatioProvider& mFuelAvailable;
    // Must stay declared before the raw pointer below, which the constructor initialises from it.
    // Empty while a caller's provider is in use.
    std::unique_ptr<IValueProvider> mOwnedTargetProvider;
    const IValueProvider* mTargetPressureProvider;
    float mFuelPressurePsi = 0.0f;
    int mEngineRunning = 0;
    float mChtF = 0.0f;
    float mOatF = 0.0f;
    float mFuelBurnoutTimeS = 2.0f;
    // Goes negative after the lines run dry, which is how the refill delay is kept.
    float mFuelInLinesSec = 0.0f;
    float mFuelDensity = 0.721f;
    float mPipelinesTemp = 0.0f;
    float mFuelTemp = 0.0f;
    float mChtPipestempFactor = 0.5f;
    // Divides the remaining pressure gap in each update with pump and engine off: at 150, a gap of
    // 30 closes by 0.2.
    float mEngineoffFuelpressTc = 150.0f;
    float mVaporRatio = 0.0f;
    bool mHoldsFuel = false;
};

} // namespace ZYR
