/*
 * Pins the mixture by returning one ratio as both the minimum and the maximum request. The ratio
 * is read from its provider at each call, so a changing provider still moves the pin after the
 * step has ended.
 */
#include "engine_models/MixtureAutomaticAction.h"

#include "engine/MixtureHandle.h"

namespace ZYR {

MixtureAutomaticAction::MixtureAutomaticAction(MixtureHandle& handle, float ratio)
    : mHandle(handle)
    , mRatio(mFixedRatio)
{
    // mRatio is bound to this member, so both constructors share one read path.
    mFixedRatio.set_ratio(ratio);
    set_delay(0.5f);
}

MixtureAutomaticAction::MixtureAutomaticAction(MixtureHandle& handle, const IRatioProvider& ratio)
    : mHandle(handle)
    , mRatio(ratio)
{
    mFixedRatio.set_ratio(0.0f);
    set_delay(0.5f);
}

MixtureAutomaticAction::~MixtureAutomaticAction() = default;

void MixtureAutomaticAction::update_action(float)
{
    on_enable();
    end();
}

float MixtureAutomaticAction::get_min_allowed_mixture_ratio() const
{
    return mEnabled ? mRatio.get_ratioprovider_value() : 0.0f;
}

float MixtureAutomaticAction::get_max_allowed_mixture_ratio() const
{
    return mEnabled ? mRatio.get_ratioprovider_value() : 1.0f;
}

void MixtureAutomaticAction::on_enable()
{
    mEnabled = true;
}

void MixtureAutomaticAction::on_disable()
{
    mEnabled = false;
}

} // namespace ZYR
