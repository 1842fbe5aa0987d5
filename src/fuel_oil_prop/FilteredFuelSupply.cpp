/*
 * Checks the filter at each read and passes the upstream ratio on, or 0; both referenced objects
 * must outlive this one.
 */
#include "fuel_oil_prop/FilteredFuelSupply.h"

#include "fuel_oil_prop/FuelFilter.h"

namespace ZYR {

FilteredFuelSupply::FilteredFuelSupply(const IRatioProvider& upstream, const FuelFilter& filter)
    : mUpstream(upstream)
    , mFilter(filter)
{
}

FilteredFuelSupply::~FilteredFuelSupply() = default;

float FilteredFuelSupply::get_ratioprovider_value() const
{
    return mFilter.is_failing() ? 0.0f : mUpstream.get_ratioprovider_value();
}

} // namespace ZYR
