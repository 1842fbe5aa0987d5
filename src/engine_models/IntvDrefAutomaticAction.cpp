/*
 * Hands its delay to the base step, then on update writes a stored int to one element of a host
 * array and ends.
 */
#include "engine_models/IntvDrefAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

IntvDrefAutomaticAction::IntvDrefAutomaticAction(ISimAdapter& adapter, DataId id, int value, int index, float delay)
    : mSim(adapter)
    , mId(id)
    , mValue(value)
    , mIndex(index)
{
    set_delay(delay);
}

IntvDrefAutomaticAction::~IntvDrefAutomaticAction() = default;

void IntvDrefAutomaticAction::update_action(float)
{
    mSim.set_int(mId, mIndex, mValue);
    end();
}

} // namespace ZYR
