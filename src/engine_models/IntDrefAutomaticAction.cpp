/*
 * Writes one stored int to the host on update and ends.
 */
#include "engine_models/IntDrefAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

IntDrefAutomaticAction::IntDrefAutomaticAction(ISimAdapter& adapter, DataId id, int value, float delay)
    : mSim(adapter)
    , mId(id)
    , mValue(value)
{
    set_delay(delay);
}

IntDrefAutomaticAction::~IntDrefAutomaticAction() = default;

void IntDrefAutomaticAction::update_action(float)
{
    mSim.set_int(mId, mValue);
    end();
}

bool IntDrefAutomaticAction::is_active() const
{
    // The host is asked at each call, so with skipping on the step turns active again once the
    // item holds another value.
    return !(mSkipIfSet && mSim.get_int(mId) == mValue);
}

void IntDrefAutomaticAction::set_skip_if_active(bool skip)
{
    mSkipIfSet = skip;
}

} // namespace ZYR
