/*
 * Watches a single tyre's chock and renews the event time for as long as the pilot seems about to
 * leave with it in place. TipMessage then decides from that time whether the text is shown.
 */
#include "airframe/TiresChocksTip.h"

#include "airframe/EnginesStarted.h"
#include "airframe/TipMessage.h"
#include "airframe/Tire.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TiresChocksTip::TiresChocksTip(const Tire& tire, std::function<bool()> walkaround_running, const ISimAdapter& adapter)
    : mTire(tire)
    , mWalkAroundRunning(std::move(walkaround_running))
    , mSimAdapter(adapter)
{
}

TiresChocksTip::~TiresChocksTip() = default;

void TiresChocksTip::update(float)
{
    // Clearing the time makes the tip vanish at once when the chock is gone or the walk-around
    // begins. An empty callback counts as no walk-around.
    if ((mWalkAroundRunning && mWalkAroundRunning()) || !mTire.is_chock_visible()) {
        mEventTime = -1.0;
        return;
    }
    if (mSimAdapter.get_int(DataId::cockpit_electrical_battery_on) > 0 || EnginesStarted::any_running(mSimAdapter)) {
        // Renewed on each update, so the 20 s run only once the battery is off and no engine is
        // running.
        mEventTime = mSimAdapter.get_elapsed_time();
    }
}

int TiresChocksTip::get_message(char* buffer) const
{
    return TipMessage::write(buffer, mEventTime, mSimAdapter.get_elapsed_time(),
                             "You did not remove the chocks so you won't be able to taxi. Go into walkaround mode "
                             "and remove the chocks.");
}

int TiresChocksTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
