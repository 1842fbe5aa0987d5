#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class OilSystem;

// Warms the oil towards a target that follows the cylinder heads, never below the outside air.
class ChtBasedOilTemp : public IValueUpdater
{
public:
    ChtBasedOilTemp(const ISimAdapter& adapter, const Cylinders& cylinders, const OilSystem& oil);
    ~ChtBasedOilTemp() override;

    double get_value_diff(float dt) const override;

    void set_cht_temp_f(float low, float high);
    void set_oil_temp_f(float low, float high);
    void set_t_constant(double k);
    float get_target_temp_f() const;

private:
    const ISimAdapter& mSimAdapter;
    const Cylinders& mCylinders;
    const OilSystem& mOilSystem;
    double mTConstant = 1.0;
    float mChtLowF = 150.0f;
    float mChtHighF = 0.0f;
    float mOilLowF = 100.0f;
    float mOilHighF = 1.0f;
};

} // namespace ZYR
