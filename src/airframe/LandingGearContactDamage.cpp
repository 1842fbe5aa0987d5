/*
 * Turns a hard touchdown into a single damage amount. The update looks for the change from
 * airborne to on ground and rates the normal load at that moment; get_value_diff reports it as a
 * negative change while DamageGate is open.
 */
#include "airframe/LandingGearContactDamage.h"

#include <cmath>

#include "airframe/DamageGate.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearContactDamage::LandingGearContactDamage(const ISimAdapter& adapter, float g_threshold, float g_max)
    : mSimAdapter(adapter)
    , mThreshold(std::fabs(g_threshold))
    , mMax(std::fabs(g_max))
{
}

LandingGearContactDamage::~LandingGearContactDamage() = default;

void LandingGearContactDamage::update(float)
{
    // The damage lasts for one update, so it has to be read before the next.
    mDamage = 0.0f;
    const bool on_ground = mSimAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    if (on_ground && !mWasOnGround) {
        const float g = mSimAdapter.get_float(DataId::flightmodel_forces_g_nrml);
        if (g > mThreshold && mSimAdapter.get_float(DataId::flightmodel_position_groundspeed) > 10.0f) {
            // Equal limits make any load above them a full damage.
            mDamage = mMax > mThreshold ? (g - mThreshold) / (mMax - mThreshold) : 1.0f;
        }
    }
    mWasOnGround = on_ground;
}

double LandingGearContactDamage::get_value_diff(float) const
{
    return DamageGate::open(mSimAdapter) ? -static_cast<double>(mDamage) : 0.0;
}

const char* LandingGearContactDamage::get_description() const
{
    return "Landing gear contact damage";
}

} // namespace ZYR
