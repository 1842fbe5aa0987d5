#pragma once

#include "engine/TimeOverLimitFailure.h"

namespace ZYR {

class Cylinders;

// High rpm on cold cylinder heads for too long.
class EngineLowChtFailure : public TimeOverLimitFailure
{
public:
    EngineLowChtFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float cht_limit_f, float rpm_limit,
                        float time_s);
    ~EngineLowChtFailure() override;

protected:
    bool is_over_limit() const override;

private:
    const Cylinders& mCylinders;
    float mChtLimitF;
    float mRpmLimit;
};

} // namespace ZYR
