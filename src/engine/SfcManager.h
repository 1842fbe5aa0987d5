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
    ISimAdapter& mAdapter;
    std::vector<const IValueProvider*> mSfcMultipliers;
    std::unique_ptr<XYFunction> mLowAltitudeSfc;
    std::unique_ptr<XYFunction> mHighAltitudeSfc;
    float mLowAltitudeFt = 0.0f;
    float mHighAltitudeFt = 0.0f;
    mutable double mLastMissingLog = -1.0;
};

} // namespace ZYR
