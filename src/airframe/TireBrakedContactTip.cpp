/*
 * Polls the touchdown detector and remembers when it last reported one; the message is then shown
 * or withheld by the age of that moment.
 */
#include "airframe/TireBrakedContactTip.h"

#include "airframe/TipMessage.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TireBrakedContactTip::TireBrakedContactTip(const ISimAdapter& adapter, const Tire& tire, const BrakingSystem& brakes)
    : mSimAdapter(adapter)
    , mTouchdown(adapter, tire, brakes)
{
}

TireBrakedContactTip::~TireBrakedContactTip() = default;

void TireBrakedContactTip::update(float)
{
    // A further braked touchdown overwrites the time, so the 20 s start again from the latest one.
    if (mTouchdown.update() > 0.0f) {
        mEventTime = mSimAdapter.get_elapsed_time();
    }
}

int TireBrakedContactTip::get_message(char* buffer) const
{
    return TipMessage::write(buffer, mEventTime, mSimAdapter.get_elapsed_time(),
                             "Do not land with the brakes on. The tires get damaged and may explode.");
}

int TireBrakedContactTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
