/*
 * Picks a speed limit from the flap ratio and writes a message only while the indicated airspeed
 * is above it. The constructor sets up the second band alone, up to ratio 1; set_speeds replaces
 * both bands.
 */
#include "airframe/FlapsOverspeedTip.h"

#include "airframe/TipMessage.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FlapsOverspeedTip::FlapsOverspeedTip(const ISimAdapter& adapter, float max_kias)
    : mSimAdapter(adapter)
    , mKias2(max_kias)
{
}

FlapsOverspeedTip::~FlapsOverspeedTip() = default;

void FlapsOverspeedTip::set_speeds(float ratio_1, float kias_1, float ratio_2, float kias_2)
{
    mRatio1 = ratio_1;
    mKias1 = kias_1;
    mRatio2 = ratio_2;
    mKias2 = kias_2;
}

int FlapsOverspeedTip::get_message(char* buffer) const
{
    const float ias = mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float flaps = mSimAdapter.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio);
    float limit = 0.0f;
    // The first band that reaches the flap ratio wins. With 0.3 at 120 and 1.0 at 100, flaps at
    // 0.25 give 120 and at 0.5 give 100. A ratio or speed of -1 turns its band off.
    if (mRatio1 > -1.0f && flaps > 0.0f && mKias1 > -1.0f && flaps <= mRatio1) {
        limit = mKias1;
    } else if (mRatio2 > -1.0f && flaps > 0.0f && mKias2 > -1.0f && flaps <= mRatio2) {
        limit = mKias2;
    } else {
        return 0;
    }
    if (ias <= limit) {
        return 0;
    }
    return TipMessage::copy(
        buffer, Helpers::format("The maximum speed with the current flaps settings is %.0f KIAS", limit).c_str());
}

int FlapsOverspeedTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
