#pragma once

#include <string>

#include "core/IDamage.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class PowerManager;

// High power on cold cylinder heads wears the engine: the colder the heads and the
// higher the power, the faster.
class EngineLowChtDamage : public IDamage
{
public:
    EngineLowChtDamage(const ISimAdapter& adapter, const Cylinders& cylinders, const PowerManager& power,
                       float limit_f);
    ~EngineLowChtDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const ISimAdapter& mAdapter;
    const Cylinders& mCylinders;
    const PowerManager& mPower;
    LinearInterpolation mChtCurve;
    LinearInterpolation mPowerCurve;
    std::string mDescription;
};

} // namespace ZYR
