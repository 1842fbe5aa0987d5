/*
 * Weight and moment (kg times arm in metres) drop to zero while a rule is inactive; a clone takes
 * the rules along.
 */
#include "walkaround/ExtraWeight.h"

namespace ZYR {

ExtraWeight::ExtraWeight(float kg, float arm_m)
    : mWeight(kg)
    , mArm(arm_m)
{
}

float ExtraWeight::get_weight_kg() const
{
    return is_enabled() ? mWeight : 0.0f;
}

float ExtraWeight::get_moment_kgm() const
{
    return is_enabled() ? mWeight * mArm : 0.0f;
}

ExtraWeight* ExtraWeight::clone() const
{
    auto* copy = new ExtraWeight(mWeight, mArm);
    copy->mRules = mRules;
    return copy;
}

} // namespace ZYR
