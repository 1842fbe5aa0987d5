/*
 * Eases an oil temperature needle in degrees C toward the oil system reading, or toward the off
 * value while unpowered. The gauge error is added on reading, and the Fahrenheit getter converts
 * the same needle afterwards. Without an oil system the needle never moves.
 */
#include "avionics/OilTemperatureIndicator.h"

#include <algorithm>

#include "core/SystemExtractor.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OilTemperatureIndicator::OilTemperatureIndicator(ISimAdapter& adapter, EngineConfiguration& engine)
    : PoweredIndicator(adapter)
    , mOilSystem(SystemExtractor<OilSystem>(engine).extract())
{
    const unsigned number = mOilSystem != nullptr ? mOilSystem->get_engine_number() : engine.get_engine_number();
    set_id(Helpers::format("indicator.oiltemperature[%u]", number));
    set_max_error(25.0f);
    set_max_oscillation_amplitude(6.0f);
    set_name(Helpers::format("Oil Temp Indicator #%u", engine.get_engine_number() + 1));
}

OilTemperatureIndicator::~OilTemperatureIndicator() = default;

void OilTemperatureIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void OilTemperatureIndicator::update(float dt)
{
    Indicator::update(dt);
    if (get_adapter().is_sim_paused() || mOilSystem == nullptr) {
        return;
    }
    // Not the other gauges' 1/30 s, but a stutter longer than a second must not swing the needle wider.
    dt = std::min(1.0f, std::max(0.0f, dt));
    const float target = is_powered() ? mOilSystem->get_temp_c() : mOffValue;
    // At the 1 s limit the step is 1.2 times the gap: from 0 toward 100 the needle lands on 120,
    // then on 96. It still settles, which a much longer step would prevent.
    mNeedle = approach(mNeedle, target, dt, 1.2f);
}

void OilTemperatureIndicator::set_default_off_value(float value)
{
    // Raises or lowers the getters' floor at once, while the needle itself only drifts there
    // during unpowered updates.
    mOffValue = value;
}

float OilTemperatureIndicator::get_value_c() const
{
    return std::max(mOffValue, get_value_with_error(mNeedle));
}

float OilTemperatureIndicator::get_value_f() const
{
    return std::max(mOffValue, Helpers::degc_to_degf(get_value_with_error(mNeedle)));
}

unsigned OilTemperatureIndicator::get_engine_number() const
{
    return mOilSystem != nullptr ? mOilSystem->get_engine_number() : 0u;
}

} // namespace ZYR
