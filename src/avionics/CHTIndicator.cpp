/*
 * Moves a needle toward the temperature of an engine's cylinders, or toward 0 without power, and
 * applies the instrument error only when a value is read.
 */
#include "avionics/CHTIndicator.h"

#include <algorithm>

#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CHTIndicator::CHTIndicator(ISimAdapter& adapter, EngineConfiguration& engine)
    : PoweredIndicator(adapter)
    , mCylinders(SystemExtractor<Cylinders>(engine).extract())
{
    // Engine 0 gets the id indicator.cht[0] but the name CHT Indicator #1.
    const unsigned number = mCylinders != nullptr ? mCylinders->get_engine_number() : engine.get_engine_number();
    set_id(Helpers::format("indicator.cht[%u]", number));
    set_max_error(30.0f);
    set_max_oscillation_amplitude(12.0f);
    set_name(Helpers::format("CHT Indicator #%u", engine.get_engine_number() + 1));
}

CHTIndicator::~CHTIndicator() = default;

void CHTIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void CHTIndicator::update(float dt)
{
    Indicator::update(dt);
    // Without cylinders the needle keeps its initial 0.
    if (get_adapter().is_sim_paused() || mCylinders == nullptr) {
        return;
    }
    const float target = is_powered() ? mCylinders->get_cht_c() : 0.0f;
    mNeedle = approach(mNeedle, target, limited_dt(dt), 0.5f);
}

float CHTIndicator::get_value_c() const
{
    // An error that pulls the reading below zero is cut off here but not in Fahrenheit: -5 C reads
    // as 0 C and 23 F.
    return std::max(0.0f, get_value_with_error(mNeedle));
}
float CHTIndicator::get_value_f() const
{
    return Helpers::degc_to_degf(get_value_with_error(mNeedle));
}
unsigned CHTIndicator::get_engine_number() const
{
    return mCylinders != nullptr ? mCylinders->get_engine_number() : 0u;
}

} // namespace ZYR
