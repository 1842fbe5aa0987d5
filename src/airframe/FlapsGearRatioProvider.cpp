/*
 * Sums two host readings on each call, gear deployment at index 0 and the flap ratio, without
 * keeping or clamping the result.
 */
#include "airframe/FlapsGearRatioProvider.h"

#include "host/ISimAdapter.h"

namespace ZYR {

FlapsGearRatioProvider::FlapsGearRatioProvider(ISimAdapter& adapter, float gear_factor, float flaps_factor)
    : mSimAdapter(adapter)
    , mGearFactor(gear_factor)
    , mFlapsFactor(flaps_factor)
{
}

FlapsGearRatioProvider::~FlapsGearRatioProvider() = default;

float FlapsGearRatioProvider::get_ratioprovider_value() const
{
    // With factors 0.5 and 0.25, gear at 1 and flaps at 0.4 give 0.5 + 0.1 = 0.6.
    return mSimAdapter.get_float(DataId::aircraft_parts_acf_gear_deploy, 0) * mGearFactor +
        mSimAdapter.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio) * mFlapsFactor;
}

} // namespace ZYR
