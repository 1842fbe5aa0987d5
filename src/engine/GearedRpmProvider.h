#pragma once

#include "engine/IRpmProvider.h"

namespace ZYR {

// The impeller speed of a gear-driven supercharger: the crankshaft's times its gear ratio.
class GearedRpmProvider : public IRpmProvider
{
public:
    GearedRpmProvider(const IRpmProvider& source, float gear_ratio);
    ~GearedRpmProvider() override;

    float get_rpm() const override;
    float get_max_rpm() const override;

private:
    const IRpmProvider& mSource;
    float mGearRatio;
};

} // namespace ZYR
