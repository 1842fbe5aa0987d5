#include "engine/AspiratedMapProvider.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AspiratedMapProvider::AspiratedMapProvider(ISimAdapter& adapter)
    : m_adapter(adapter)
{
}

AspiratedMapProvider::~AspiratedMapProvider() = default;

float AspiratedMapProvider::get_valueprovider_value() const
{
    return FiniteValues::host_float(m_adapter, DataId::weather_barometer_current_inhg, 29.92f);
}

} // namespace ZYR
