/*
 * Reads the fuel consumption for a power ratio from a low and a high altitude curve, scales both
 * by the registered multipliers and blends them linearly by altitude. Both curves must be set
 * before get_real_sfc gives a usable figure.
 */
#include "engine/SfcManager.h"

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SfcManager::SfcManager(ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

SfcManager::~SfcManager() = default;

// Builds a two-point curve, with the first figure at half power and the second at full power.
void SfcManager::set_low_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full)
{
    set_low_altitude_sfc(altitude_ft, Points{{0.5f, sfc_half}, {1.0f, sfc_full}});
}

void SfcManager::set_high_altitude_sfc(float altitude_ft, float sfc_half, float sfc_full)
{
    set_high_altitude_sfc(altitude_ft, Points{{0.5f, sfc_half}, {1.0f, sfc_full}});
}

void SfcManager::set_low_altitude_sfc(float altitude_ft, Points points)
{
    mLowAltitudeSfc.reset(new LinearInterpolation(std::move(points)));
    mLowAltitudeFt = altitude_ft;
}

void SfcManager::set_high_altitude_sfc(float altitude_ft, Points points)
{
    mHighAltitudeSfc.reset(new LinearInterpolation(std::move(points)));
    mHighAltitudeFt = altitude_ft;
}

// Only the address is kept, so the provider must outlive this object. Adding the same one twice
// applies it twice.
void SfcManager::add_sfc_multiplier(const IValueProvider& multiplier)
{
    mSfcMultipliers.push_back(&multiplier);
}

float SfcManager::get_real_sfc(float power_ratio, float altitude_ft) const
{
    if (!mLowAltitudeSfc || !mHighAltitudeSfc) {
        const double now = mAdapter.get_elapsed_time();
        // Logs the first time, then after 60 s, and also when the clock has jumped back, which
        // would otherwise silence the log until it caught up.
        if (mLastMissingLog < 0.0 || now - mLastMissingLog >= 60.0 || now < mLastMissingLog) {
            mLastMissingLog = now;
            Log::log("Null high altitude or low altitude functions\n");
        }
        return 0.0f;
    }
    float low = mLowAltitudeSfc->get_y_value(power_ratio);
    float high = mHighAltitudeSfc->get_y_value(power_ratio);
    for (const IValueProvider* multiplier : mSfcMultipliers) {
        low *= multiplier->get_valueprovider_value();
        high *= multiplier->get_valueprovider_value();
    }
    float sfc;
    if (altitude_ft < mLowAltitudeFt) {
        sfc = low;
    } else if (altitude_ft > mHighAltitudeFt || !(mHighAltitudeFt > mLowAltitudeFt)) {
        sfc = altitude_ft > mHighAltitudeFt ? high : low;
    } else {
        // With 2 at 0 ft and 3 at 10000 ft, 2500 ft gives 2 + 2500 * 1 / 10000 = 2.25.
        sfc = low + (altitude_ft - mLowAltitudeFt) * (high - low) / (mHighAltitudeFt - mLowAltitudeFt);
    }
    return FiniteValues::or_fallback(sfc, 0.0f);
}

} // namespace ZYR
