/*
 * Declares a failure that watches two systems, cylinders and oil. It holds references to both and
 * owns neither, so both must outlive it; the minimum is in psi.
 */
#pragma once

#include "engine/TimeOverLimitFailure.h"

namespace ZYR {

class Cylinders;
class OilSystem;

// Running without oil pressure for too long.
class EngineLowOilPressFailure : public TimeOverLimitFailure
{
public:
    EngineLowOilPressFailure(const Cylinders& cylinders, const OilSystem& oil, const ISimAdapter& adapter,
                             float min_psi, float time_s);
    ~EngineLowOilPressFailure() override;

protected:
    bool is_over_limit() const override;

private:
    const Cylinders& mCylinders;
    const OilSystem& mOil;
    float mMinPsi;
};

} // namespace ZYR
