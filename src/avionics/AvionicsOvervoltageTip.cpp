/*
 * Notes the host time at which the last running alternator stops with avionics power on.
 * get_message passes that time and the current one to TipMessage, which writes the text. A failing
 * avionics master sets the time back to -1, its initial value.
 */
#include "avionics/AvionicsOvervoltageTip.h"

#include "airframe/TipMessage.h"
#include "avionics/Alternator.h"
#include "avionics/Avionics.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AvionicsOvervoltageTip::AvionicsOvervoltageTip(const ISimAdapter& adapter, const Avionics& avionics,
                                               const Alternator& alternator)
    : mAvionics(avionics)
    , mFirst(alternator)
    , mAdapter(adapter)
{
}

AvionicsOvervoltageTip::AvionicsOvervoltageTip(const ISimAdapter& adapter, const Avionics& avionics,
                                               const Alternator& first, const Alternator& second)
    : mAvionics(avionics)
    , mFirst(first)
    , mSecond(&second)
    , mAdapter(adapter)
{
}

AvionicsOvervoltageTip::~AvionicsOvervoltageTip() = default;

void AvionicsOvervoltageTip::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    if (mAvionics.is_failing()) {
        mShownSince = -1.0;
        // The remembered alternator state is not refreshed here, so the first update after the
        // failure compares with the state from before it.
        return;
    }
    // Two alternators count as one source: stopping one while the other still runs is no event.
    const bool running = mFirst.is_running() || (mSecond != nullptr && mSecond->is_running());
    if (mAlternatorsWereRunning && !running && mAdapter.get_int(DataId::cockpit2_switches_avionics_power_on) > 0) {
        mShownSince = mAdapter.get_elapsed_time();
    }
    mAlternatorsWereRunning = running;
}

int AvionicsOvervoltageTip::get_message(char* buffer) const
{
    return TipMessage::write(buffer, mShownSince, mAdapter.get_elapsed_time(),
                             "Never turn on or off the alternator when the avionics master switch is in the 'on' "
                             "position or you may damage the radios.");
}

int AvionicsOvervoltageTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
