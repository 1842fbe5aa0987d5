#include "engine/AutomaticFuelFlowValueProvider.h"

#include <cmath>
#include <cstdio>

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AutomaticFuelFlowValueProvider::AutomaticFuelFlowValueProvider(const ISimAdapter& adapter,
                                                               const IValueProvider& manual_flow,
                                                               const IMixtureDataProvider& mixture,
                                                               const SfcManager& sfc, const PowerManager& power)
    : m_sim(adapter)
    , m_manual_flow(manual_flow)
    , m_mixture(mixture)
    , m_sfc(sfc)
    , m_power(power)
{
}

AutomaticFuelFlowValueProvider::~AutomaticFuelFlowValueProvider() = default;

float AutomaticFuelFlowValueProvider::get_valueprovider_value() const
{
    const float m = m_mixture.get_commanded_mixture_ratio();
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    if (m <= m_manual_limit) {
        m_autolean_message_until = 0.0f;
        m_autorich_message_until = 0.0f;
        if (m_manual_message_until <= 0.0f) {
            m_manual_message_until = t + 4.0f;
        }
        float flow = m_manual_flow.get_valueprovider_value();
        if (m <= m_manual_scale_limit) {
            flow *= m / m_manual_scale_limit;
        }
        return FiniteValues::or_fallback(flow, 0.0f);
    }
    if (m_rpm_vs_ff_ratio == nullptr || m_autolean_enrichment == nullptr || m_autorich_enrichment == nullptr) {
        return 0.0f;
    }
    const float power_w = m_power.get_current_best_power_hp() * 745.6999f;
    const float ratio = m_power.get_current_best_power_ratio();
    const float altitude_ft = static_cast<float>(m_sim.get_double(DataId::flightmodel_position_elevation) / 0.3048);
    const float sfc = m_sfc.get_real_sfc(ratio, altitude_ft);
    const float k = m_rpm_vs_ff_ratio->get_ratioprovider_value();
    float enrichment;
    if (m < m_autorich_position) {
        m_autolean_message_until = 0.0f;
        m_manual_message_until = 0.0f;
        if (m_autorich_message_until <= 0.0f) {
            m_autorich_message_until = t + 4.0f;
        }
        enrichment = m_autorich_enrichment->get_ratioprovider_value();
    } else {
        m_autorich_message_until = 0.0f;
        m_manual_message_until = 0.0f;
        if (m_autolean_message_until <= 0.0f) {
            m_autolean_message_until = t + 4.0f;
        }
        enrichment = m_autolean_enrichment->get_ratioprovider_value();
    }
    // Without a speed ratio there is no automatic flow.
    if (!(k > 0.0f)) {
        return 0.0f;
    }
    const float flow = power_w * sfc / k * enrichment;
    return std::isfinite(flow) ? flow : 0.0f;
}

int AutomaticFuelFlowValueProvider::get_message(char* buffer) const
{
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    const char* text = nullptr;
    if (t < m_autolean_message_until) {
        text = "Mixture Auto Lean";
    } else if (t < m_autorich_message_until) {
        text = "Mixture Auto Rich";
    } else if (t < m_manual_message_until) {
        text = "Mixture Manual Range";
    }
    return text != nullptr ? std::sprintf(buffer, "%s", text) : 0;
}

int AutomaticFuelFlowValueProvider::get_message_type() const
{
    return 1;
}

void AutomaticFuelFlowValueProvider::set_rpm_vs_ff_ratio(const IRatioProvider& ratio) { m_rpm_vs_ff_ratio = &ratio; }
void AutomaticFuelFlowValueProvider::set_autolean_enrichment_ratioprovider(const IRatioProvider& ratio)
{
    m_autolean_enrichment = &ratio;
}
void AutomaticFuelFlowValueProvider::set_autorich_enrichment_ratioprovider(const IRatioProvider& ratio)
{
    m_autorich_enrichment = &ratio;
}
float AutomaticFuelFlowValueProvider::get_autorich_position_ratio() const { return m_autorich_position; }

} // namespace ZYR
