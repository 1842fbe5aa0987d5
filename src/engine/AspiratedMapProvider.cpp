/*
 * Reads the host's barometer anew on each call and keeps no copy, with 29.92 inHg as the reading's
 * fallback value.
 */
#include "engine/AspiratedMapProvider.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AspiratedMapProvider::AspiratedMapProvider(ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

AspiratedMapProvider::~AspiratedMapProvider() = default;

float AspiratedMapProvider::get_valueprovider_value() const
{
    return FiniteValues::host_float(mAdapter, DataId::weather_barometer_current_inhg, 29.92f);
}

} // namespace ZYR
