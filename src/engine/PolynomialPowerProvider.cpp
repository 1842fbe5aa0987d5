/*
 * Keeps horsepower curves over manifold pressure, sorted by rpm key, and blends the two around the
 * current rpm into watts. Keys and curves lie in parallel vectors that must stay in step. Updates
 * store the result for the getter: a stopped engine gives zero, while a paused sim or an empty
 * table leaves the last value.
 */
#include "engine/PolynomialPowerProvider.h"

#include <algorithm>

#include "core/IManifoldPressureProvider.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PolynomialPowerProvider::PolynomialPowerProvider(ISimAdapter& adapter, const IManifoldPressureProvider& map,
                                                 const IRpmProvider& rpm, unsigned engine_number)
    : PowerProvider(adapter)
    , mMapProvider(map)
    , mRpmProvider(rpm)
    , mEngineNumber(engine_number)
{
}

PolynomialPowerProvider::~PolynomialPowerProvider() = default;

void PolynomialPowerProvider::interpolate_polynomial_hp(float rpm, Points hp_vs_map)
{
    // The search yields the first key above rpm, so an equal key can only sit just before it.
    // Inserting here keeps the keys ascending, which the search in update relies on.
    const auto at = std::upper_bound(mRpmKeys.begin(), mRpmKeys.end(), rpm);
    if (at != mRpmKeys.begin() && *(at - 1) == rpm) {
        Log::log("Cannot insert the poly at the proper index!\n");
        return;
    }
    // Taken before the insert, which may reallocate the keys and invalidate the iterator.
    const auto index = at - mRpmKeys.begin();
    mRpmKeys.insert(at, rpm);
    mHpVsMap.insert(mHpVsMap.begin() + index,
                    std::unique_ptr<LinearInterpolation>(new LinearInterpolation(std::move(hp_vs_map))));
}

void PolynomialPowerProvider::update(float)
{
    const ISimAdapter& sim = get_adapter();
    const float rpm = mRpmProvider.get_rpm();
    const float map = FiniteValues::or_fallback(mMapProvider.get_map(), 0.0f);
    if (mRpmKeys.empty() || sim.is_sim_paused()) {
        return;
    }
    if (sim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngineNumber)) == 0) {
        mValue = 0.0f;
        return;
    }
    float hp;
    // Beyond either end the outermost curve is used as it stands, so there power depends on
    // pressure alone.
    if (rpm <= mRpmKeys.front()) {
        hp = mHpVsMap.front()->get_y_value(map);
    } else if (rpm >= mRpmKeys.back()) {
        hp = mHpVsMap.back()->get_y_value(map);
    } else {
        // The first key above rpm; a key equal to rpm uses its own curve.
        const std::size_t upper =
            static_cast<std::size_t>(std::upper_bound(mRpmKeys.begin(), mRpmKeys.end(), rpm) - mRpmKeys.begin());
        const std::size_t lower = upper - 1;
        const float k0 = mRpmKeys[lower];
        const float k1 = mRpmKeys[upper];
        const float h0 = mHpVsMap[lower]->get_y_value(map);
        const float h1 = mHpVsMap[upper]->get_y_value(map);
        // Keys 2000 and 2400 giving 150 and 190 hp blend at 2100 rpm to 150 + 40 x 100 / 400 = 160
        // hp. Equal keys are refused on filing, which keeps the divisor from being zero.
        hp = h0 + (h1 - h0) * (rpm - k0) / (k1 - k0);
    }
    mValue = FiniteValues::or_fallback(hp * 745.7f, 0.0f);
}

float PolynomialPowerProvider::get_valueprovider_value() const
{
    return mValue;
}

} // namespace ZYR
