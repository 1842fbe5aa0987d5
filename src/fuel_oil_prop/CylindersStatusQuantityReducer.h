#pragma once

#include "core/IValueUpdater.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class Cylinders;

// Oil burnt by worn cylinders: the lower their compression, the more the sump loses.
class CylindersStatusQuantityReducer : public IValueUpdater
{
public:
    CylindersStatusQuantityReducer(const Cylinders& cylinders, float seconds);
    ~CylindersStatusQuantityReducer() override;

    double get_value_diff(float dt) const override;

private:
    const Cylinders& mCylinders;
    float mSeconds;
    LinearInterpolation mCurve;
};

} // namespace ZYR
