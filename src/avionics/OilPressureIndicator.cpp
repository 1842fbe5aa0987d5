/*
 * Eases an oil pressure needle toward the engine's oil system reading, or toward 0 psi while
 * unpowered. The stored needle carries no gauge error; get_value adds that on each read. Without
 * an oil system the needle stays at 0.
 */
#include "avionics/OilPressureIndicator.h"

#include <algorithm>

#include "core/SystemExtractor.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OilPressureIndicator::OilPressureIndicator(ISimAdapter& adapter, EngineConfiguration& engine)
    : PoweredIndicator(adapter)
    , mOilSystem(SystemExtractor<OilSystem>(engine).extract())
{
    // The id prefers the oil system's own engine number. The name counts from 1, so engine 0 shows
    // as #1.
    const unsigned number = mOilSystem != nullptr ? mOilSystem->get_engine_number() : engine.get_engine_number();
    set_id(Helpers::format("indicator.oilpressure[%u]", number));
    set_max_error(10.0f);
    set_max_oscillation_amplitude(5.0f);
    set_name(Helpers::format("Oil Press Indicator #%u", engine.get_engine_number() + 1));
}

OilPressureIndicator::~OilPressureIndicator() = default;

void OilPressureIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void OilPressureIndicator::update(float dt)
{
    Indicator::update(dt);
    if (get_adapter().is_sim_paused() || mOilSystem == nullptr) {
        return;
    }
    const float target = is_powered() ? mOilSystem->get_press_psi() : 0.0f;
    // Closes limited dt x 10 of the gap: at 0.02 s a needle at 0 with a target of 60 psi moves to
    // 12.
    mNeedle = approach(mNeedle, target, limited_dt(dt), 10.0f);
}

float OilPressureIndicator::get_value() const
{
    return std::max(0.0f, get_value_with_error(mNeedle));
}

unsigned OilPressureIndicator::get_engine_number() const
{
    return mOilSystem != nullptr ? mOilSystem->get_engine_number() : 0u;
}

} // namespace ZYR
