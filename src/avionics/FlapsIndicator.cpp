/*
 * Drives the flap needle toward a scaled deploy ratio, or toward a resting value without power;
 * pausing freezes it where it is.
 */
#include "avionics/FlapsIndicator.h"

#include <algorithm>

#include "host/ISimAdapter.h"

namespace ZYR {

FlapsIndicator::FlapsIndicator(ISimAdapter& adapter, float scale)
    : PoweredIndicator(adapter)
    , mScale(scale)
{
    set_id("indicator.flaps");
    set_max_error(0.0f);
    set_max_oscillation_amplitude(5.0f);
    set_name("Flaps indicator");
}

FlapsIndicator::~FlapsIndicator() = default;

void FlapsIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FlapsIndicator::update(float dt)
{
    Indicator::update(dt);
    if (get_adapter().is_sim_paused()) {
        return;
    }
    // The resting value, replaced below when there is power; it is 0 until set_value_when_off has
    // been called.
    float target = mOff ? mOffValue : 0.0f;
    if (is_powered()) {
        // With a scale of 40, a ratio of 0.5 aims at 20.
        target = get_adapter().get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio) * mScale;
    }
    // A long frame closes the gap at most, never overshoots it.
    mNeedle = approach(mNeedle, target, std::max(0.0f, std::min(dt, 0.1f)), 10.0f);
}

float FlapsIndicator::get_value() const
{
    return get_value_with_error(mNeedle);
}

void FlapsIndicator::set_value_when_off(float value)
{
    mOff = true;
    mOffValue = value;
}

} // namespace ZYR
