#include "airframe/ChtPreHeaterEffect.h"

#include "engine/Cylinders.h"

namespace ZYR {

ChtPreHeaterEffect::ChtPreHeaterEffect(ISimAdapter& adapter, const EnginePreHeater& preheater,
                                       const Cylinders& cylinders, const NacellesCover& cover)
    : PreHeaterEffect(0.01f, 36.0f, 50.0f, preheater, adapter, cover)
    , mCylinders(cylinders)
{
}

ChtPreHeaterEffect::~ChtPreHeaterEffect() = default;

float ChtPreHeaterEffect::served_temperature_f() const
{
    return mCylinders.get_cht_f();
}

} // namespace ZYR
