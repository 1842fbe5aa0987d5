#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/Point.h"

namespace ZYR {

class ISimAdapter;
class XYFunction;

// Denser cold air makes more power, warm air less: by the deviation from standard temperature.
class OatPowerRatioProvider : public IRatioProvider
{
public:
    OatPowerRatioProvider(const ISimAdapter& adapter, const Points& points);
    ~OatPowerRatioProvider() override;

    float get_ratioprovider_value() const override;

private:
    const ISimAdapter& mSimAdapter;
    std::unique_ptr<XYFunction> mOatRatio;
};

} // namespace ZYR
