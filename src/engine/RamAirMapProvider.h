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
    const ISimAdapter& mAdapter;
    const IValueProvider& mUpstream;
    LinearInterpolation mRamRiseVsSpeed;
};

} // namespace ZYR
