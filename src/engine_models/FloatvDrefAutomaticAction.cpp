/*
 * Hands its delay to the base step, then on update writes a stored float to one element of a host
 * array and ends, so one run makes one write.
 */
#include "engine_models/FloatvDrefAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

FloatvDrefAutomaticAction::FloatvDrefAutomaticAction(ISimAdapter& adapter, DataId id, float value, int index,
                                                     float delay)
    : mSim(adapter)
    , mId(id)
    , mValue(value)
    , mIndex(index)
{
    set_delay(delay);
}

FloatvDrefAutomaticAction::~FloatvDrefAutomaticAction() = default;

void FloatvDrefAutomaticAction::update_action(float)
{
    mSim.set_float(mId, mIndex, mValue);
    end();
}

} // namespace ZYR
