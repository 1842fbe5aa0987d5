/*
 * Creates the pre-heater's two effects and hooks each into two updater lists, the cylinders' and
 * the oil system's.
 */
#include "engine_models/EnginePreHeaterEffects.h"

#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/OilPreHeaterEffect.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

EnginePreHeaterEffects::EnginePreHeaterEffects(ISimAdapter& adapter, const EnginePreHeater& preheater,
                                               Cylinders& cylinders, OilSystem& oil, const NacellesCover& cover)
    : mChtEffect(new ChtPreHeaterEffect(adapter, preheater, cylinders, cover))
    , mOilEffect(new OilPreHeaterEffect(adapter, preheater, oil, cover))
{
    // The effects are passed by reference and stay owned here, so this object must live as long as
    // the cylinders and oil system use them.
    cylinders.add_cht_engineoff_updater(*mChtEffect);
    cylinders.add_cht_state_updater(*mChtEffect);
    oil.add_runtime_temperature_updater(*mOilEffect);
    oil.add_state_temperature_updater(*mOilEffect);
}

// Defined here because unique_ptr needs the complete effect types to delete them.
EnginePreHeaterEffects::~EnginePreHeaterEffects() = default;

} // namespace ZYR
