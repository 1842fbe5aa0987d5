/*
 * Stores an outline of arm and weight points and tests whether a loading lies under it. Points
 * must be added in outline order, forward edge first, because is_in_envelope walks neighbouring
 * pairs and decides on the first one reaching the asked arm. With no points, the starting values
 * of the minimum and maximum reject a finite loading.
 */
#include "walkaround/CGEnvelope.h"

#include "helpers/Units.h"

namespace ZYR {

void CGEnvelope::add_cg_ref(float arm_m, float weight_kg)
{
    mPoints.push_back({arm_m, Helpers::m_to_inches(arm_m), weight_kg, Helpers::kg_to_lbs(weight_kg)});
}

float CGEnvelope::get_min_cg_arm_m() const
{
    float min = 10000000.0f;
    for (const CGRef& p : mPoints) {
        min = p.arm_m < min ? p.arm_m : min;
    }
    return min;
}

float CGEnvelope::get_max_cg_arm_m() const
{
    float max = 0.0f;
    for (const CGRef& p : mPoints) {
        max = p.arm_m > max ? p.arm_m : max;
    }
    return max;
}

float CGEnvelope::get_max_weight_kg() const
{
    float max = 0.0f;
    for (const CGRef& p : mPoints) {
        max = p.weight_kg > max ? p.weight_kg : max;
    }
    return max;
}

bool CGEnvelope::is_in_envelope(float arm_m, float weight_kg) const
{
    if (weight_kg > get_max_weight_kg() || arm_m > get_max_cg_arm_m() || arm_m < get_min_cg_arm_m()) {
        return false;
    }
    // Only the forward and upper edges limit the weight; a vertical edge gives
    // no number and so counts as outside, as does a weight on the limit.
    for (std::size_t i = 1; i < mPoints.size(); ++i) {
        const CGRef& start = mPoints[i - 1];
        const CGRef& point = mPoints[i];
        if (point.arm_m >= arm_m) {
            if (point.arm_m == start.arm_m) {
                return false;
            }
            // Linear interpolation along the edge. Between (1.0 m, 500 kg) and (1.2 m, 700 kg), an
            // arm of 1.1 m gives a limit of 600 kg, so 599 kg is inside.
            const float limit = start.weight_kg +
                (point.weight_kg - start.weight_kg) * (arm_m - start.arm_m) / (point.arm_m - start.arm_m);
            return limit > weight_kg;
        }
    }
    return true;
}

CGEnvelope* CGEnvelope::clone() const
{
    return new CGEnvelope(*this);
}

} // namespace ZYR
