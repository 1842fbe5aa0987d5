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
    , m_fuel_pump(pump)
    , m_rpm_provider(rpm)
    , m_fuel_available(fuel_available)
    , m_owned_target_provider(new ValueProvider(24.0f))
    , m_target_pressure_provider(m_owned_target_provider.get())
{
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
    m_pipelines_temp = Cylinders::outside_air_f(get_adapter());
    m_fuel_temp = 0.95f * m_pipelines_temp;
}

float FuelSystem::fuel_flow() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_ff, static_cast<int>(get_engine_number()));
}

float FuelSystem::get_pipes_target_temp() const
{
    const float ff = fuel_flow();
    if (m_engine_running == 0 && m_fuel_pump.is_on() && ff < 0.005f) {
        return m_oat_f - 10.0f;
    }
    if (m_engine_running != 0 || ff >= 0.0005f) {
        return m_oat_f + (m_cht_f - m_oat_f) / 3.0f;
    }
    return std::max(m_oat_f, m_cht_f * m_cht_pipestemp_factor);
}

float FuelSystem::get_updated_pipes_temp(float dt) const
{
    const float target = get_pipes_target_temp();
    if (m_engine_running != 0 || fuel_flow() > 0.0005f) {
        return target;
    }
    float t = m_pipelines_temp + heat(target, m_pipelines_temp, dt) * 100000.0f;
    if (t > target + 0.0001f) {
        t -= 0.72f * dt;
    } else if (t < target - 0.0001f) {
        t += 0.72f * dt;
    } else {
        t = target;
    }
    return t;
}

float FuelSystem::fuel_temp_after(float dt, float pipes_temp) const
{
    const float ff = fuel_flow();
    if (ff > 0.0005f) {
        return m_fuel_temp + heat(m_oat_f - 10.0f, m_fuel_temp, dt) * std::min(1.0f, ff / 0.010312f) * 2000000.0f;
    }
    return m_fuel_temp + heat(0.95f * pipes_temp, m_fuel_temp, dt) * 400000.0f;
}

float FuelSystem::get_updated_fuel_temp(float dt) const
{
    return fuel_temp_after(dt, m_pipelines_temp);
}

float FuelSystem::get_updated_fuel_density(float dt) const
{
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
    m_engine_running = sim.get_int(DataId::flightmodel_engine_engn_running, n);
    m_cht_f = Helpers::limit_between(FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_cht_c, n, 59.0f),
                                     -1000.0f, 5000.0f);
    m_oat_f = Cylinders::outside_air_f(sim);

    m_pipelines_temp = FiniteValues::or_fallback(get_updated_pipes_temp(dt), m_oat_f);
    m_fuel_temp = FiniteValues::or_fallback(fuel_temp_after(dt, m_pipelines_temp), m_oat_f);
    m_fuel_density = 0.73403275f - 0.000872727f * m_fuel_temp;

    const bool pump_on = m_fuel_pump.is_on();
    float target = 0.0f;
    bool emptied = false;
    if (m_fuel_available.get_ratioprovider_value() > 0.0f) {
        if (m_fuel_in_lines_sec < m_fuel_burnout_time_s) {
            m_fuel_in_lines_sec += dt;
        }
    } else if (m_fuel_in_lines_sec > 0.0f && m_engine_running != 0) {
        const float throttle =
            Helpers::limit_between(FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_thro, n), 0.0f, 1.0f);
        m_fuel_in_lines_sec -= (0.4f + 0.6f * throttle) * dt;
    } else if (m_fuel_in_lines_sec >= -0.1f && m_fuel_in_lines_sec < 0.0f) {
        // Just emptied: the lines must refill before the fuel reaches the engine again.
        m_fuel_in_lines_sec = -2.0f;
        m_holds_fuel = false;
        emptied = true;
    }
    if (!emptied) {
        m_holds_fuel = m_fuel_in_lines_sec > 0.0f;
        target = m_holds_fuel
                     ? FiniteValues::or_fallback(m_target_pressure_provider->get_valueprovider_value(), 0.0f)
                     : 0.0f;
    }
    if (pump_on || m_engine_running != 0) {
        m_fuel_pressure_psi += Helpers::limit_between(dt, 0.0f, 0.5f) * (target - m_fuel_pressure_psi);
    } else {
        m_fuel_pressure_psi += (target - m_fuel_pressure_psi) / m_engineoff_fuelpress_tc;
    }
    m_fuel_pressure_psi = FiniteValues::or_fallback(m_fuel_pressure_psi, 0.0f);

    if (pump_on && m_engine_running != 0) {
        m_vapor_ratio = 0.0f;
    } else if (pump_on) {
        m_vapor_ratio -= 0.034f * dt;
    } else if (m_fuel_temp < VAPOUR_LOW_F) {
        m_vapor_ratio = 0.0f;
    } else if (m_fuel_temp > VAPOUR_HIGH_F) {
        m_vapor_ratio = 1.0f;
    } else {
        m_vapor_ratio += (m_fuel_temp - VAPOUR_LOW_F) / (VAPOUR_HIGH_F - VAPOUR_LOW_F) * 0.008f * dt;
    }
    m_vapor_ratio = Helpers::limit_between(FiniteValues::or_fallback(m_vapor_ratio, 0.0f), 0.0f, 1.0f);
}

bool FuelSystem::is_running() const
{
    return false;
}

float FuelSystem::get_ratioprovider_value() const
{
    return m_holds_fuel ? 1.0f : 0.0f;
}

void FuelSystem::set_target_fuel_pressure_psi(float engine_psi, float pump_psi, float rpm_ref)
{
    m_owned_target_provider.reset(new LambdaValueProvider([this, engine_psi, pump_psi, rpm_ref] {
        if (m_fuel_pump.is_on()) {
            return pump_psi;
        }
        if (m_engine_running != 0) {
            return engine_psi;
        }
        const float rpm = m_rpm_provider.get_rpm();
        if (rpm > rpm_ref) {
            return engine_psi;
        }
        return rpm_ref != 0.0f ? engine_psi * rpm / rpm_ref : 0.0f;
    }));
    m_target_pressure_provider = m_owned_target_provider.get();
}

void FuelSystem::set_target_fuel_pressure_psi(const IValueProvider& provider)
{
    m_owned_target_provider.reset();
    m_target_pressure_provider = &provider;
}

float FuelSystem::get_fuel_in_lines_sec() const { return m_fuel_in_lines_sec; }
float FuelSystem::get_pipelines_temp() const { return m_pipelines_temp; }
float FuelSystem::get_fuel_temp() const { return m_fuel_temp; }
float FuelSystem::get_fuel_density() const { return m_fuel_density; }
float FuelSystem::get_fuel_pressure_psi() const { return m_fuel_pressure_psi; }
float FuelSystem::get_fuel_density_ratio() const { return m_fuel_density / 0.721f; }
float FuelSystem::get_fuel_ratio() const { return 1.0f - m_vapor_ratio; }
float FuelSystem::get_vapor_ratio() const { return m_vapor_ratio; }
unsigned FuelSystem::get_engine_number() const { return m_fuel_pump.number(); }
void FuelSystem::set_fuel_burnout_time_s(float seconds) { m_fuel_burnout_time_s = seconds; }
void FuelSystem::set_cht_pipestemp_factor(float factor) { m_cht_pipestemp_factor = factor; }
void FuelSystem::set_engineoff_fuelpress_tc(float tc) { m_engineoff_fuelpress_tc = tc; }

} // namespace ZYR
