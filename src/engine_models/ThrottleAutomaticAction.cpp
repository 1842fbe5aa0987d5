/*
 * Raises one engine's minimum throttle ratio as an automation step that finishes in its first
 * update. The request outlives the step and stands until on_disable is called.
 */
#include "engine_models/ThrottleAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

ThrottleAutomaticAction::ThrottleAutomaticAction(ISimAdapter& adapter, unsigned engine, float ratio)
    : mSim(adapter)
    , mEngine(engine)
    , mRatio(ratio)
{
    set_delay(0.5f);
}

ThrottleAutomaticAction::~ThrottleAutomaticAction() = default;

void ThrottleAutomaticAction::update_action(float)
{
    // Enabled before end(), so the request already stands when the step finishes.
    on_enable();
    end();
}

float ThrottleAutomaticAction::get_min_allowed_throttle_ratio() const
{
    if (!mEnabled)
        return 0.0f;
    mSim.set_float(DataId::flightmodel_engine_engn_thro, static_cast<int>(mEngine), mRatio);
    return mRatio;
}

void ThrottleAutomaticAction::on_enable()
{
    mEnabled = true;
}

void ThrottleAutomaticAction::on_disable()
{
    mEnabled = false;
}

} // namespace ZYR
