/*
 * Notes the simulator time while the aircraft moves faster than 20 with the pitot cover up, and
 * builds the tip from that time on request. The time is renewed in each update that meets the
 * condition, so the tip's age counts from the last such update.
 */
#include "airframe/PitotCoverTip.h"

#include "airframe/PitotSystem.h"
#include "airframe/TipMessage.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PitotCoverTip::PitotCoverTip(const PitotSystem& pitot, const ISimAdapter& adapter)
    : mPitot(pitot)
    , mSimAdapter(adapter)
{
}

PitotCoverTip::~PitotCoverTip() = default;

void PitotCoverTip::update(float)
{
    if (mSimAdapter.get_float(DataId::flightmodel_position_groundspeed) > 20.0f && mPitot.is_cover_up()) {
        mEventTime = mSimAdapter.get_elapsed_time();
    }
}

int PitotCoverTip::get_message(char* buffer) const
{
    return TipMessage::write(buffer, mEventTime, mSimAdapter.get_elapsed_time(),
                             "You're taking off with the pitot cover up. Your airspeed indicator won't work! Go into "
                             "walkaround mode and remove the pitot cover.");
}

int PitotCoverTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
