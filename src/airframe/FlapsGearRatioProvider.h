#pragma once

#include "core/IRatioProvider.h"

namespace ZYR {

class ISimAdapter;

// The gear and flap positions, each with its factor, as one drag factor.
class FlapsGearRatioProvider : public IRatioProvider
{
public:
    FlapsGearRatioProvider(ISimAdapter& adapter, float gear_factor, float flaps_factor);
    ~FlapsGearRatioProvider() override;

    float get_ratioprovider_value() const override;

private:
    ISimAdapter& mSimAdapter;
    float mGearFactor;
    float mFlapsFactor;
};

} // namespace ZYR
