/*
 * Keeps power tables sorted by altitude and, while the sim is not paused, turns the current
 * pressure altitude into one stored value. At or beyond the lowest or highest key the end table is
 * used alone; between two keys both neighbours are updated and blended linearly. The getter only
 * returns the stored result, so it is as fresh as the last update.
 */
#include "engine/MultiAltitudePowerProvider.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "engine/PressureAltitude.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MultiAltitudePowerProvider::MultiAltitudePowerProvider(ISimAdapter& adapter)
    : PowerProvider(adapter)
{
}

MultiAltitudePowerProvider::~MultiAltitudePowerProvider() = default;

PolynomialPowerProvider* MultiAltitudePowerProvider::add_polynomial_power_provider(float altitude_ft,
                                                                                   const IManifoldPressureProvider& map,
                                                                                   const IRpmProvider& rpm,
                                                                                   unsigned engine_number)
{
    std::unique_ptr<PolynomialPowerProvider> provider(
        new PolynomialPowerProvider(get_adapter(), map, rpm, engine_number));
    PolynomialPowerProvider* result = provider.get();
    // This finds the first key above the new altitude, so an equal key would sit just before it.
    // The one search serves both the duplicate test and the insertion point.
    const auto at = std::upper_bound(mAltitudeKeys.begin(), mAltitudeKeys.end(), altitude_ft);
    if (at != mAltitudeKeys.begin() && *(at - 1) == altitude_ft) {
        Log::log("Cannot insert the power provider at the proper index!\n");
        // Keeping the rejected table alive leaves the returned pointer usable for the caller.
        mUnfiled.push_back(std::move(provider));
        return result;
    }
    // Taken before the insert, which may invalidate the iterator; using the same index in both
    // vectors keeps keys and tables paired.
    const auto index = at - mAltitudeKeys.begin();
    mAltitudeKeys.insert(at, altitude_ft);
    mProviders.insert(mProviders.begin() + index, std::move(provider));
    return result;
}

void MultiAltitudePowerProvider::update(float dt)
{
    if (mProviders.empty() || get_adapter().is_sim_paused()) {
        return;
    }
    const float pa = PressureAltitude::feet(get_adapter());
    if (pa <= mAltitudeKeys.front()) {
        mProviders.front()->update(dt);
        mValue = mProviders.front()->get_valueprovider_value();
        return;
    }
    if (pa >= mAltitudeKeys.back()) {
        mProviders.back()->update(dt);
        mValue = mProviders.back()->get_valueprovider_value();
        return;
    }
    // A key equal to pa uses its own table.
    const std::size_t upper = static_cast<std::size_t>(
        std::upper_bound(mAltitudeKeys.begin(), mAltitudeKeys.end(), pa) - mAltitudeKeys.begin());
    const std::size_t lower = upper - 1;
    mProviders[lower]->update(dt);
    if (mAltitudeKeys[lower] == pa) {
        mValue = mProviders[lower]->get_valueprovider_value();
        return;
    }
    mProviders[upper]->update(dt);
    const float v0 = mProviders[lower]->get_valueprovider_value();
    const float v1 = mProviders[upper]->get_valueprovider_value();
    const float a0 = mAltitudeKeys[lower];
    const float a1 = mAltitudeKeys[upper];
    // With 100 at 0 ft and 80 at 10000 ft, 2500 ft gives 100 - 20 * 0.25 = 95. Equal keys are
    // never filed twice, so the divisor is not zero.
    mValue = FiniteValues::or_fallback(v0 + (v1 - v0) * (pa - a0) / (a1 - a0), 0.0f);
}

float MultiAltitudePowerProvider::get_valueprovider_value() const
{
    return mValue;
}

} // namespace ZYR
