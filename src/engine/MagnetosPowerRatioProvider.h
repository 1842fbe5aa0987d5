#pragma once

#include "core/IRatioProvider.h"

namespace ZYR {

class ISimAdapter;

// Power on one magneto: a failed or switched-off magneto costs a few per cent.
class MagnetosPowerRatioProvider : public IRatioProvider
{
public:
    MagnetosPowerRatioProvider(ISimAdapter& adapter, float left_ratio, float right_ratio, unsigned engine);
    MagnetosPowerRatioProvider(ISimAdapter& adapter, float ratio, unsigned engine);
    ~MagnetosPowerRatioProvider() override;

    float get_ratioprovider_value() const override;

private:
    ISimAdapter& mSimAdapter;
    float mLeftRatio;
    float mRightRatio;
    unsigned mEngineNumber;
};

} // namespace ZYR
