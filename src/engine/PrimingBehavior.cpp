#include "engine/PrimingBehavior.h"

#include <cmath>

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PrimingBehavior::PrimingBehavior(const Cylinders& cylinders, const IRatioProvider& fuel_available,
                                 const ISimAdapter& adapter)
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_fuel_available(fuel_available)
{
}

PrimingBehavior::~PrimingBehavior() = default;

void PrimingBehavior::update(float dt)
{
    const int n = static_cast<int>(m_cylinders.get_engine_number());
    const float omega = std::fabs(FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_tacrad, n));
    if (omega > Helpers::rpm_to_rads(m_running_min_rpm)) {
        if (m_fuel_in_head_kg > 0.000001f) {
            m_fuel_in_head_kg -= dt * m_fuel_burn_kgsec / 3.0f;
        }
        // A burnt-off head holds nothing, not less.
        if (!(m_fuel_in_head_kg > 0.000001f)) {
            m_fuel_in_head_kg = 0.0f;
        }
        return;
    }
    const float thr = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_thro, n);
    float q = 0.0f;
    if (m_fuel_available.get_ratioprovider_value() > 0.0f) {
        for (const IValueProvider* inflow : m_inflow_providers) {
            q += FiniteValues::or_fallback(inflow->get_valueprovider_value(), 0.0f);
        }
    }
    m_fuel_in_head_kg += q * dt;
    if (m_fuel_in_head_kg > 0.0f && omega > 0.5f) {
        if (q * dt > 0.0000001f) {
            m_fuel_in_head_kg -= 0.5f * q * dt * (thr - 0.15f);
        } else {
            m_fuel_in_head_kg -= (thr + 0.01f) * m_unflooding_constant * dt + 0.000005f;
        }
    }
    const float cht_c = m_cylinders.get_cht_c();
    if (cht_c > 30.0f) {
        const float k = cht_c > 170.0f ? 1.0f : (cht_c - 30.0f) / 140.0f;
        m_fuel_in_head_kg -= k * 0.000005f * dt;
    }
    if (!(m_fuel_in_head_kg >= 0.0f)) {
        m_fuel_in_head_kg = 0.0f;
    }
}

float PrimingBehavior::get_valueprovider_value() const { return m_fuel_in_head_kg; }

void PrimingBehavior::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PrimingBehavior::add_fuelflow_data_provider(const IValueProvider& inflow) { m_inflow_providers.push_back(&inflow); }
void PrimingBehavior::set_unflooding_constant(float kgs) { m_unflooding_constant = kgs; }
void PrimingBehavior::set_fuel_burn_kgsec(float kgs) { m_fuel_burn_kgsec = kgs; }
void PrimingBehavior::set_running_min_rpm(float rpm) { m_running_min_rpm = rpm; }
float PrimingBehavior::get_fuel_in_head_kg() const { return m_fuel_in_head_kg; }
unsigned PrimingBehavior::get_engine_number() const { return m_cylinders.get_engine_number(); }

} // namespace ZYR
