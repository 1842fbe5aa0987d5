/*
 * Turns the host's heading and bearings into smoothed angles for a compass card and four needles.
 * Each update moves an angle by a fraction of its remaining difference through reach_value(),
 * which relies on angleDiff() and constrainAngle() to cross the 180-degree seam correctly. The
 * getters return the angles of the last update.
 */
#include "avionics/RMI.h"

#include <cmath>

#include "core/IRatioProvider.h"
#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RMI::RMI(ISimAdapter& adapter, const IRatioProvider& power)
    : Indicator(adapter)
    , mPower(power)
{
    set_name("RMI");
}

RMI::~RMI() = default;

void RMI::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float RMI::constrainAngle(float degrees)
{
    // A NaN or infinite angle becomes 0. Through angleDiff() a non-finite target thus yields no
    // difference, and the needle holds still.
    if (!std::isfinite(degrees)) {
        return 0.0f;
    }
    // fmod keeps the sign of its argument, hence the correction below: -190 gives -10, then 350,
    // and returns 170. An input of 180 returns -180.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

float RMI::angleDiff(float a, float b)
{
    return constrainAngle(b - a);
}

float RMI::reach_value(float current, float target, float fraction)
{
    // From 170 toward -170 with fraction 0.5, the difference is 20, so 180 is reached and wrapped
    // to -180. A fraction above 1 would overshoot.
    return constrainAngle(current + angleDiff(current, target) * fraction);
}

void RMI::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    const ISimAdapter& adapter = get_adapter();
    const float needle_step = 7.5f * dt;
    // The negated comparison also treats a NaN ratio as no power.
    if (!(mPower.get_ratioprovider_value() > 0.0f)) {
        for (float* needle : {&mAdf1, &mAdf2, &mNav1, &mNav2}) {
            *needle = reach_value(*needle, 90.0f, needle_step);
        }
        return;
    }
    mCard = reach_value(mCard, adapter.get_float(mHeading), 2.0f * dt);
    const float adf1 = mAdf1Bearing != nullptr
        ? mAdf1Bearing->get_valueprovider_value()
        : adapter.get_float(DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg);
    mAdf1 = reach_value(mAdf1, adf1, needle_step);
    mAdf2 = reach_value(mAdf2, adapter.get_float(DataId::cockpit2_radios_indicators_adf2_relative_bearing_deg),
                        needle_step);
    mNav1 = reach_value(mNav1, adapter.get_float(DataId::cockpit2_radios_indicators_nav1_relative_bearing_deg),
                        needle_step);
    mNav2 = reach_value(mNav2, adapter.get_float(DataId::cockpit2_radios_indicators_nav2_relative_bearing_deg),
                        needle_step);
}

void RMI::set_heading_dataref(DataId heading)
{
    mHeading = heading;
}
void RMI::set_adf1_bearing_provider(const IValueProvider& bearing)
{
    mAdf1Bearing = &bearing;
}
float RMI::get_magnetic_heading() const
{
    return mCard;
}
float RMI::get_adf1_relative_bearing() const
{
    return mAdf1;
}
float RMI::get_adf2_relative_bearing() const
{
    return mAdf2;
}
float RMI::get_nav1_relative_bearing() const
{
    return mNav1;
}
float RMI::get_nav2_relative_bearing() const
{
    return mNav2;
}

} // namespace ZYR
