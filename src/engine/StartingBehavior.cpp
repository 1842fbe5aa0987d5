#include "engine/StartingBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    return Polynomial::from_lagrange({ { t1, kg1 }, { t2, kg2 } });
}

} // namespace

StartingBehavior::StartingBehavior(ISimAdapter& adapter, const IValueProvider* engine_temperature,
                                   const PrimingBehavior& priming, const FuelSystem& fuel_system, Starter& starter)
    : m_sim(adapter)
    , m_engine_temperature(engine_temperature)
    , m_fuel_system(fuel_system)
    , m_priming(priming)
    , m_starter(starter)
    , m_flooded_message("Engine #" + std::to_string(starter.get_engine_number() + 1) +
                        " is flooded by fuel. Set mixture full lean, max throttle and crank the engine. As soon as it "
                        "starts, set mixture full rich again and reduce the RPMs.")
{
}

StartingBehavior::StartingBehavior(ISimAdapter& adapter, const Cylinders& cylinders, const PrimingBehavior& priming,
                                   const FuelSystem& fuel_system, Starter& starter)
    : StartingBehavior(adapter, static_cast<const IValueProvider*>(nullptr), priming, fuel_system, starter)
{
    const ISimAdapter& sim = adapter;
    m_owned_temperature.reset(new LambdaValueProvider([&sim, &cylinders, &fuel_system] {
        // The fuel temperature is in F and compared as it is: the priming curves are tuned to this.
        const float oat_c = FiniteValues::host_float(sim, DataId::weather_temperature_ambient_c, 15.0f);
        return std::max({ oat_c, fuel_system.get_fuel_temp(), cylinders.get_cht_c() });
    }));
    m_engine_temperature = m_owned_temperature.get();
}

StartingBehavior::StartingBehavior(ISimAdapter& adapter, const IValueProvider& engine_temperature,
                                   const PrimingBehavior& priming, const FuelSystem& fuel_system, Starter& starter)
    : StartingBehavior(adapter, &engine_temperature, priming, fuel_system, starter)
{
}

StartingBehavior::~StartingBehavior() = default;

float StartingBehavior::temperature() const
{
    return FiniteValues::or_fallback(m_engine_temperature->get_valueprovider_value(), 15.0f);
}

bool StartingBehavior::ready() const
{
    if (m_minimum_priming && m_maximum_priming && m_behavioral_rpm_limit_rads >= 0.0f) {
        return true;
    }
    if (!m_unset_logged) {
        m_unset_logged = true;
        Log::log() << "StartingBehavior of engine #" << get_engine_number() + 1
                   << ": priming curves or rpm limit not set; the start is not restricted" << std::endl;
    }
    return false;
}

void StartingBehavior::no_restriction()
{
    m_max_ratio = 1.0f;
    m_backfire_ratio = 0.0f;
    m_flooded = false;
}

void StartingBehavior::update(float)
{
    const int e = static_cast<int>(get_engine_number());
    const bool host_running = m_sim.get_int(DataId::flightmodel_engine_engn_running, e) != 0;
    const float omega = std::fabs(FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_tacrad, e));
    if (m_sim.is_sim_paused()) {
        return;
    }
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    if (m_first_update_time < 0.0f) {
        m_first_update_time = t;
    }
    if (host_running && t < m_first_update_time + 10.0f) {
        no_restriction();
        return;
    }
    if (!ready()) {
        no_restriction();
        return;
    }
    const float temp = temperature();
    const bool cranking = m_starter.is_running();
    if (cranking && !m_starter_was_running) {
        m_crank_start_time = t;
        m_start_delay_s = (1.0f - Helpers::limit_between(temp, 0.0f, 200.0f) / 200.0f) * m_cold_extra_delay_s + m_min_delay_s;
    }
    m_starter_was_running = cranking;
    if (cranking && m_crank_start_time > t - m_start_delay_s) {
        m_max_ratio = 0.0f;
        return;
    }
    if (omega > m_behavioral_rpm_limit_rads) {
        no_restriction();
        return;
    }
    const float min = m_minimum_priming->get_y_value(temp);
    const float max = m_maximum_priming->get_y_value(temp);
    const float fuel = m_priming.get_fuel_in_head_kg();
    if (min <= fuel && fuel <= max) {
        no_restriction();
        if (cranking && Random::draw() % 100 >= 96) {
            m_backfire_ratio = static_cast<float>(Random::draw() % 2 + 1);
        }
        return;
    }
    m_max_ratio = 0.0f;
    if (fuel > max && max > 0.0f) {
        m_backfire_ratio = 0.0f;
        if (cranking && Random::draw() % 100 >= 91) {
            m_backfire_ratio = static_cast<float>(Random::draw() % 2 + 1);
        }
        m_flooded = true;
    }
}

float StartingBehavior::get_max_allowed_ratio() const { return m_max_ratio; }
float StartingBehavior::get_sparkling_ratio() const { return m_max_ratio; }
float StartingBehavior::get_backfire_ratio() const { return m_backfire_ratio; }

float StartingBehavior::get_min_allowed_ratio() const
{
    if (!m_minimum_priming || !m_maximum_priming) {
        return 0.0f;
    }
    const float temp = temperature();
    const float fuel = m_priming.get_fuel_in_head_kg();
    const float min = m_minimum_priming->get_y_value(temp);
    const float max = m_maximum_priming->get_y_value(temp);
    return fuel > 0.0f && min <= fuel && fuel <= max ? m_flooded_startup_mixture_ratio : 0.0f;
}

float StartingBehavior::get_sparkling_zone_ratio() const
{
    if (!m_minimum_priming || !m_maximum_priming) {
        return 0.0f;
    }
    const float temp = temperature();
    const float fuel = m_priming.get_fuel_in_head_kg();
    const float min = m_minimum_priming->get_y_value(temp);
    const float max = m_maximum_priming->get_y_value(temp);
    if (!(max - min > 0.0f)) {
        // A window without width: at or below it nothing, above it flooded.
        return fuel > min ? 2.0f : 0.0f;
    }
    return std::max(0.0f, (fuel - min) / (max - min));
}

float StartingBehavior::get_primed_ratio() const
{
    if (!m_minimum_priming || !m_maximum_priming) {
        return 0.0f;
    }
    if (!m_primed_ratio_curve) {
        m_primed_ratio_curve.reset(new LinearInterpolation({ { 0.0f, 0.0f }, { 1.0f, 0.2f }, { 2.0f, 1.0f } }));
    }
    const float temp = temperature();
    const float fuel = m_priming.get_fuel_in_head_kg();
    const float min = m_minimum_priming->get_y_value(temp);
    const float max = m_maximum_priming->get_y_value(temp);
    const float mid = (min + max) / 2.0f;
    if (fuel < mid) {
        const float d = mid - min;
        return d == 0.0f ? 0.0f : -m_primed_ratio_curve->get_y_value((mid - fuel) / d);
    }
    const float d = max - mid;
    return d == 0.0f ? 0.0f : m_primed_ratio_curve->get_y_value((fuel - mid) / d);
}

float StartingBehavior::get_optimal_fuel_in_head_kg() const
{
    return m_optimum_priming ? m_optimum_priming->get_y_value(temperature()) : 0.0f;
}

float StartingBehavior::getPrimingValue(const XYFunction& curve) const
{
    return curve.get_y_value(temperature());
}

int StartingBehavior::get_message(char* buffer) const
{
    if (!m_flooded) {
        return 0;
    }
    std::strcpy(buffer, m_flooded_message.c_str());
    return static_cast<int>(m_flooded_message.size());
}

int StartingBehavior::get_message_type() const { return 3; }

void StartingBehavior::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void StartingBehavior::set_minimum_priming_values(float t1, float kg1, float t2, float kg2)
{
    m_minimum_priming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_minimum_priming_values(Points points)
{
    m_minimum_priming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_optimum_priming_values(float t1, float kg1, float t2, float kg2)
{
    m_optimum_priming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_optimum_priming_values(Points points)
{
    m_optimum_priming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_maximum_priming_values(float t1, float kg1, float t2, float kg2)
{
    m_maximum_priming.reset(line(t1, kg1, t2, kg2));
}

void StartingBehavior::set_maximum_priming_values(Points points)
{
    m_maximum_priming.reset(new LinearInterpolation(std::move(points)));
}

void StartingBehavior::set_flooded_startup_mixture_ratio(float ratio) { m_flooded_startup_mixture_ratio = ratio; }
void StartingBehavior::set_behavioral_rpm_limit(float rpm) { m_behavioral_rpm_limit_rads = Helpers::rpm_to_rads(rpm); }

void StartingBehavior::set_startup_delays(float min_s, float cold_extra_s)
{
    m_min_delay_s = min_s;
    m_cold_extra_delay_s = cold_extra_s;
}

void StartingBehavior::set_unflooding_message(const char* message)
{
    m_flooded_message = message != nullptr ? message : "";
}

bool StartingBehavior::is_flooded() const { return m_flooded; }
unsigned StartingBehavior::get_engine_number() const { return m_starter.get_engine_number(); }

} // namespace ZYR
