/*
 * Adds a pressure rise from airspeed and air density to an upstream pressure, computed afresh at
 * each read with no state kept.
 */
#include "engine/RamAirMapProvider.h"

#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RamAirMapProvider::RamAirMapProvider(const ISimAdapter& adapter, const IValueProvider& upstream)
    : mAdapter(adapter)
    , mUpstream(upstream)
    , mRamRiseVsSpeed({{0.0f, 0.0f}, {150.0f, 0.5f}, {200.0f, 1.0f}})
{
}

RamAirMapProvider::~RamAirMapProvider() = default;

float RamAirMapProvider::get_valueprovider_value() const
{
    const float rho_sl = FiniteValues::host_float(mAdapter, DataId::physics_rho_sea_level, 1.225f);
    // Falling back on the sea-level density makes the ratio below 1, so speed then counts
    // unscaled.
    const float rho = FiniteValues::host_float(mAdapter, DataId::weather_rho, rho_sl);
    const float density = rho_sl != 0.0f ? rho / rho_sl : 1.0f;
    const float v =
        Helpers::ms_to_kts(FiniteValues::host_float(mAdapter, DataId::flightmodel_position_true_airspeed)) * density;
    // 200 knots at a density ratio of 0.75 enter the curve as 150 and add 0.5.
    return mUpstream.get_valueprovider_value() + mRamRiseVsSpeed.get_y_value(FiniteValues::or_fallback(v, 0.0f));
}

} // namespace ZYR
