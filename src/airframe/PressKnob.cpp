/*
 * Turns the begin and end of a host command into a press ratio of 1 or 0. The handler is
 * registered on construction and removed on destruction.
 */
#include "airframe/PressKnob.h"

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PressKnob::PressKnob(ISimAdapter& adapter, CommandId command, const char* id)
    : mId(id ? id : "")
    , mSimAdapter(adapter)
{
    // The handler writes through this, so the registration must not outlive the knob.
    mHandle = adapter.on_command(command, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mPressRatio = 1.0f;
        } else if (phase == ISimAdapter::COMMAND_END) {
            mPressRatio = 0.0f;
        }
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    });
}

PressKnob::~PressKnob()
{
    mSimAdapter.unregister_command(mHandle);
}

float PressKnob::get_press_ratio() const
{
    return mPressRatio;
}
const char* PressKnob::get_id() const
{
    return mId.c_str();
}
void PressKnob::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

} // namespace ZYR
