#pragma once

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class ISimAdapter;

// Adds the ram rise of the intake, over the density-scaled true airspeed.
class RamAirMapProvider : public IValueProvider
{
public:
    RamAirMapProvider(const ISimAdapter& adapter, const IValueProvider& upstream);
    ~RamAirMapProvider() override;

    float get_valueprovider_value() const override;

private:
    const ISimAdapter& m_adapter;
    const IValueProvider& m_upstream;
    LinearInterpolation m_ram_rise_vs_speed;
};

} // namespace ZYR
