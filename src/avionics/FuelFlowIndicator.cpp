/*
 * Feeds the host's fuel flow for one engine into a PoweredMeanNeedle, which holds the needle; the
 * instrument error is applied when the value is read.
 */
#include "avionics/FuelFlowIndicator.h"

#include <algorithm>

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelFlowIndicator::FuelFlowIndicator(ISimAdapter& adapter, unsigned engine)
    : PoweredIndicator(adapter)
    , mEngine(engine)
    , mNeedle(20)
{
    set_id(Helpers::format("indicator.ff[%u]", engine));
    set_max_error(0.0005256945f);
    set_max_oscillation_amplitude(0.0005256945f);
    set_name(Helpers::format("Fuel Flow Indicator #%u", engine + 1));
}

FuelFlowIndicator::~FuelFlowIndicator() = default;

void FuelFlowIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelFlowIndicator::update(float dt)
{
    Indicator::update(dt);
    // A paused frame adds no sample, so the mean is not filled with repeats of one value.
    if (get_adapter().is_sim_paused()) {
        return;
    }
    // Asked once, so the power flag and the flow passed to step agree.
    const bool powered = is_powered();
    mNeedle.step(limited_dt(dt), powered,
                 powered ? get_adapter().get_float(DataId::flightmodel_engine_engn_ff, static_cast<int>(mEngine))
                         : 0.0f);
}

float FuelFlowIndicator::get_value() const
{
    return std::max(0.0f, get_value_with_error(mNeedle.get_needle()));
}
unsigned FuelFlowIndicator::get_engine_number() const
{
    return mEngine;
}

} // namespace ZYR
