#pragma once

#include <memory>
#include <vector>

#include "core/Point.h"
#include "core/XYFunction.h"

namespace ZYR {

class ISimAdapter;
class IValueProvider;

// The specific fuel consumption of one engine, kg per watt per second, over the power
// ratio at a low and a high altitude, blended between them.
class SfcManager
{
public:
    explicit SfcManager(ISimAdapter& adapter);
    ~SfcManager();

    SfcManager(const SfcManager&) = delete;
    SfcManager& operator=(const SfcManager&) = delete;

    void set_low_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full);
    void set_high_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full);
    void set_low_altitude_sfc(float altitude_ft, Points points);
    void set_high_altitude_sfc(float altitude_ft, Points points);
    void add_sfc_multiplier(const IValueProvider& multiplier);
    // 0 while a curve is missing, logged at most once a minute.
    float get_real_sfc(float power_ratio, float altitude_ft) const;

private:
    ISimAdapter& m_adapter;
    std::vector<const IValueProvider*> m_sfc_multipliers;
    std::unique_ptr<XYFunction> m_low_altitude_sfc;
    std::unique_ptr<XYFunction> m_high_altitude_sfc;
    float m_low_altitude_ft = 0.0f;
    float m_high_altitude_ft = 0.0f;
    mutable double m_last_missing_log = -1.0;
};

} // namespace ZYR
