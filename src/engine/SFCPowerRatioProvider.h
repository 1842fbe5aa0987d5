#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/Point.h"

namespace ZYR {

class ISimAdapter;
class StoichiometricMonitor;
class XYFunction;

// Power lost to a fuel flow away from the ideal one: lean starves, rich drowns.
class SFCPowerRatioProvider : public IRatioProvider
{
public:
    SFCPowerRatioProvider(ISimAdapter& adapter, const StoichiometricMonitor& monitor);
    ~SFCPowerRatioProvider() override;

    float get_ratioprovider_value() const override;

    void interpolate_power_ratio_linear(const Points& points);
    void interpolate_power_ratio_poly(const Points& points);

private:
    ISimAdapter& mSimAdapter;
    const StoichiometricMonitor& mMonitor;
    std::unique_ptr<XYFunction> mSfcRatioCurve;
};

} // namespace ZYR
