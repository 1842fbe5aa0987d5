#include "engine/SfcManager.h"

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SfcManager::SfcManager(ISimAdapter& adapter)
    : m_adapter(adapter)
{
}

SfcManager::~SfcManager() = default;

void SfcManager::set_low_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full)
{
    set_low_altitude_sfc(altitude_ft, Points { { 0.5f, sfc_half }, { 1.0f, sfc_full } });
}

void SfcManager::set_high_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full)
{
    set_high_altitude_sfc(altitude_ft, Points { { 0.5f, sfc_half }, { 1.0f, sfc_full } });
}

void SfcManager::set_low_altitude_sfc(float altitude_ft, Points points)
{
    m_low_altitude_sfc.reset(new LinearInterpolation(std::move(points)));
    m_low_altitude_ft = altitude_ft;
}

void SfcManager::set_high_altitude_sfc(float altitude_ft, Points points)
{
    m_high_altitude_sfc.reset(new LinearInterpolation(std::move(points)));
    m_high_altitude_ft = altitude_ft;
}

void SfcManager::add_sfc_multiplier(const IValueProvider& multiplier)
{
    m_sfc_multipliers.push_back(&multiplier);
}

float SfcManager::get_real_sfc(float power_ratio, float altitude_ft) const
{
    if (!m_low_altitude_sfc || !m_high_altitude_sfc) {
        const double now = m_adapter.get_elapsed_time();
        if (m_last_missing_log < 0.0 || now - m_last_missing_log >= 60.0 || now < m_last_missing_log) {
            m_last_missing_log = now;
            Log::log("Null high altitude or low altitude functions\n");
        }
        return 0.0f;
    }
    float low = m_low_altitude_sfc->get_y_value(power_ratio);
    float high = m_high_altitude_sfc->get_y_value(power_ratio);
    for (const IValueProvider* multiplier : m_sfc_multipliers) {
        low *= multiplier->get_valueprovider_value();
        high *= multiplier->get_valueprovider_value();
    }
    float sfc;
    if (altitude_ft < m_low_altitude_ft) {
        sfc = low;
    } else if (altitude_ft > m_high_altitude_ft || !(m_high_altitude_ft > m_low_altitude_ft)) {
        sfc = altitude_ft > m_high_altitude_ft ? high : low;
    } else {
        sfc = low + (altitude_ft - m_low_altitude_ft) * (high - low) / (m_high_altitude_ft - m_low_altitude_ft);
    }
    return FiniteValues::or_fallback(sfc, 0.0f);
}

} // namespace ZYR
