/*
 * Shows the text of a derived class for a limited time after its latest call to violation, while
 * reset hides it at once.
 */
#include "airframe/GearTip.h"

#include "airframe/TipMessage.h"
#include "host/ISimAdapter.h"

namespace ZYR {

GearTip::GearTip(const RetractableLandingGear& gear, const ISimAdapter& adapter)
    : mGear(gear)
    , mSimAdapter(adapter)
{
}

GearTip::~GearTip() = default;

int GearTip::get_message(char* buffer) const
{
    const float now = static_cast<float>(mSimAdapter.get_elapsed_time());
    // The value -1 means no violation. After one at 100 s, the text shows at 119 s and is gone at
    // 120 s.
    if (mLastViolation <= -1.0f || mLastViolation <= now - static_cast<float>(TipMessage::SHOW_TIME_S)) {
        return 0;
    }
    return TipMessage::copy(buffer, text().c_str());
}

int GearTip::get_message_type() const
{
    return 3;
}

void GearTip::violation()
{
    mLastViolation = static_cast<float>(mSimAdapter.get_elapsed_time());
}

void GearTip::reset()
{
    mLastViolation = -1.0f;
}

float GearTip::ias() const
{
    return mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed);
}

} // namespace ZYR
