/*
 * Turns drag positions into single host commands, comparing each rounded value with the last one.
 * One call sends at most one command, so a jump from 2 to 5 still gives a single up.
 */
#include "airframe/DragKnob.h"

#include <cmath>

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

DragKnob::DragKnob(ISimAdapter& adapter, CommandId up, CommandId down, const char* id)
    : mId(id ? id : "")
    , mSimAdapter(adapter)
    , mUp(up)
    , mDown(down)
{
}

DragKnob::~DragKnob() = default;

void DragKnob::set_knob_value(float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    const float rounded = std::round(value);
    if (rounded > mValue) {
        mSimAdapter.command_once(mUp);
    } else if (rounded < mValue) {
        mSimAdapter.command_once(mDown);
    }
    // Restarts the settling time even when the rounded value is unchanged.
    mLastChange = static_cast<float>(mSimAdapter.get_elapsed_time());
    mValue = rounded;
}

float DragKnob::get_knob_value() const
{
    return mValue;
}
const char* DragKnob::get_id() const
{
    return mId.c_str();
}
void DragKnob::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void DragKnob::update(float)
{
    if (static_cast<float>(mSimAdapter.get_elapsed_time()) - mLastChange > 0.5f) {
        // Waits for a pause in the drag, since folding 75 to 3 midway would make a following 74
        // look like a turn up. The sign is kept: -75 becomes -3.
        mValue = std::fmod(mValue, 72.0f);
    }
}

} // namespace ZYR
