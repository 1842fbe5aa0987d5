/*
 * Times a warning from changes in the alternators' combined running state. update() stamps the
 * moment of a change, and get_message() leaves it to TipMessage to write the text from that stamp
 * and the current time. A new change restarts the time.
 */
#include "avionics/RadioOvervoltageTip.h"

#include "airframe/TipMessage.h"
#include "avionics/Alternator.h"
#include "avionics/AvionicsComponent.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RadioOvervoltageTip::RadioOvervoltageTip(const ISimAdapter& adapter, const AvionicsComponent& component,
                                         const Alternator& alternator)
    : mComponent(component)
    , mFirst(alternator)
    , mAdapter(adapter)
{
}

RadioOvervoltageTip::RadioOvervoltageTip(const ISimAdapter& adapter, const AvionicsComponent& component,
                                         const Alternator& first, const Alternator& second)
    : mComponent(component)
    , mFirst(first)
    , mSecond(&second)
    , mAdapter(adapter)
{
}

RadioOvervoltageTip::~RadioOvervoltageTip() = default;

void RadioOvervoltageTip::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    // The early return leaves the remembered states as they were before the failure, so they are
    // compared again once it ends.
    if (mComponent.is_failing()) {
        mShownSince = -1.0;
        return;
    }
    // Two alternators count as one source: stopping the first while the second runs is no change,
    // but stopping the last one is.
    const bool running = mFirst.is_running() || (mSecond != nullptr && mSecond->is_running());
    if (mComponentWasRunning && running != mAlternatorsWereRunning) {
        mShownSince = mAdapter.get_elapsed_time();
    }
    mAlternatorsWereRunning = running;
    mComponentWasRunning = mComponent.is_running();
}

int RadioOvervoltageTip::get_message(char* buffer) const
{
    return TipMessage::write(buffer, mShownSince, mAdapter.get_elapsed_time(),
                             "Never turn on or off the alternator when an avionic component (com/nav/adf/xpdr radio) "
                             "power switch is set 'on' or you may damage the radio.");
}

int RadioOvervoltageTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
