#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/Point.h"

namespace ZYR {

class Egt;
class ISimAdapter;
class XYFunction;

// Power lost to a mixture away from best power, as the exhaust gas shows it.
class EGTPowerRatioProvider : public IRatioProvider
{
public:
    EGTPowerRatioProvider(const ISimAdapter& adapter, const Egt& egt);
    ~EGTPowerRatioProvider() override;

    float get_ratioprovider_value() const override;

    void interpolate_power_ratio_linear(const Points& points);
    void interpolate_power_ratio_poly(const Points& points);

private:
    const ISimAdapter& mSimAdapter;
    const Egt& mEgt;
    std::unique_ptr<XYFunction> mEgtRatio;
};

} // namespace ZYR
