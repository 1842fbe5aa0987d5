/*
 * Gives the base pre-heater effect the constants for oil and, on each request, the oil system's
 * current temperature in Fahrenheit.
 */
#include "airframe/OilPreHeaterEffect.h"

#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

OilPreHeaterEffect::OilPreHeaterEffect(ISimAdapter& adapter, const EnginePreHeater& preheater, const OilSystem& oil,
                                       const NacellesCover& cover)
    : PreHeaterEffect(0.015f, 54.0f, 41.0f, preheater, adapter, cover)
    , mOil(oil)
{
}

OilPreHeaterEffect::~OilPreHeaterEffect() = default;

float OilPreHeaterEffect::served_temperature_f() const
{
    return mOil.get_temp_f();
}

} // namespace ZYR
