/*
 * Averages one engine's speed from the host and applies the indicator's error to it on reading.
 * update() feeds the mean, and get_value() derives the shown speed from it without changing the
 * mean.
 */
#include "avionics/RPMIndicator.h"

#include <algorithm>
#include <cmath>

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RPMIndicator::RPMIndicator(ISimAdapter& adapter, unsigned engine)
    : Indicator(adapter)
    , mEngine(engine)
    , mMean(10)
{
    set_id(Helpers::format("indicator.rpm[%u]", engine));
    set_max_error(50.0f);
    set_max_oscillation_amplitude(50.0f);
    set_name(Helpers::format("RPM Indicator #%u", engine + 1));
}

RPMIndicator::~RPMIndicator() = default;

void RPMIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void RPMIndicator::update(float dt)
{
    Indicator::update(dt);
    const float rpm =
        get_adapter().get_float(DataId::cockpit2_engine_indicators_engine_speed_rpm, static_cast<int>(mEngine));
    // A non-finite reading counts as 0, since one NaN would spoil the mean.
    mMean.push_value(std::isfinite(rpm) ? rpm : 0.0f);
}

float RPMIndicator::get_value() const
{
    // The clamp comes last because the error can push a low speed below 0.
    return std::max(0.0f, get_value_with_error(mMean.get_value()));
}
unsigned RPMIndicator::get_engine_number() const
{
    return mEngine;
}

} // namespace ZYR
