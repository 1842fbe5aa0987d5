/*
 * Drives a needle toward the fuel pressure of one engine, or toward 0 without power. The fuel
 * system arrives through the visitor: the constructor sends this indicator into the engine, and
 * visit keeps what is handed back.
 */
#include "avionics/FuelPressureIndicator.h"

#include <algorithm>

#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelPressureIndicator::FuelPressureIndicator(ISimAdapter& adapter, EngineConfiguration& engine)
    : PoweredIndicator(adapter)
{
    // The member initializers have run by now, so the pointer stored by visit is not reset
    // afterwards.
    engine.accept(*this);
    set_id(Helpers::format("indicator.fuelpressure[%u]", engine.get_engine_number()));
    set_max_error(2.0f);
    set_max_oscillation_amplitude(0.5f);
    set_name(Helpers::format("Fuel Press Indicator #%u", engine.get_engine_number() + 1));
}

FuelPressureIndicator::~FuelPressureIndicator() = default;

void FuelPressureIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelPressureIndicator::visit(FuelSystem& fuel)
{
    // Not owned; the fuel system must outlive the indicator.
    mFuel = &fuel;
}

void FuelPressureIndicator::update(float dt)
{
    Indicator::update(dt);
    if (get_adapter().is_sim_paused() || mFuel == nullptr) {
        return;
    }
    const float target = is_powered() ? mFuel->get_fuel_pressure_psi() : 0.0f;
    mNeedle = approach(mNeedle, target, limited_dt(dt), 2.5f);
}

float FuelPressureIndicator::get_value() const
{
    return std::max(0.0f, get_value_with_error(mNeedle));
}

unsigned FuelPressureIndicator::get_engine_number() const
{
    return mFuel != nullptr ? mFuel->get_engine_number() : 0u;
}

} // namespace ZYR
