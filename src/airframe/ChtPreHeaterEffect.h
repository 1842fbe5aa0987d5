#pragma once

#include "airframe/PreHeaterEffect.h"

namespace ZYR {

class Cylinders;

// The pre-heater's warmth on the cylinder heads: 0.01 deg F a second towards the outside
// air plus 36 deg F, at least 50 deg F.
class ChtPreHeaterEffect : public PreHeaterEffect
{
public:
    ChtPreHeaterEffect(ISimAdapter& adapter, const EnginePreHeater& preheater, const Cylinders& cylinders,
                       const NacellesCover& cover);
    ~ChtPreHeaterEffect() override;

    using PreHeaterEffect::get_oat_diff_f;

protected:
    float served_temperature_f() const override;

private:
    const Cylinders& mCylinders;
};

} // namespace ZYR
