#pragma once

#include "airframe/PreHeaterEffect.h"

namespace ZYR {

class OilSystem;

// The pre-heater's warmth on the oil: 0.015 deg F a second towards the outside air plus
// 54 deg F, at least 41 deg F.
class OilPreHeaterEffect : public PreHeaterEffect
{
public:
    OilPreHeaterEffect(ISimAdapter& adapter, const EnginePreHeater& preheater, const OilSystem& oil,
                       const NacellesCover& cover);
    ~OilPreHeaterEffect() override;

protected:
    float served_temperature_f() const override;

private:
    const OilSystem& mOil;
};

} // namespace ZYR
