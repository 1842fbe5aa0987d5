#pragma once

#include "engine/TimeOverLimitFailure.h"

namespace ZYR {

class Cylinders;

// Cylinder heads kept too hot for too long.
class EngineHighChtFailure : public TimeOverLimitFailure
{
public:
    EngineHighChtFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float limit_f, float time_s);
    ~EngineHighChtFailure() override;

protected:
    bool is_over_limit() const override;

private:
    const Cylinders& mCylinders;
    float mLimitF;
};

} // namespace ZYR
