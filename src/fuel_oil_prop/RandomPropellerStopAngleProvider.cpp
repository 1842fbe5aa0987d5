/*
 * Picks the dead centre closest to the current angle and returns it in degrees with a fixed offset
 * added; the static search also serves callers that want to skip some of the centres.
 */
#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"

#include <cmath>

#include "helpers/Helpers.h"

namespace ZYR {

RandomPropellerStopAngleProvider::RandomPropellerStopAngleProvider() = default;
RandomPropellerStopAngleProvider::~RandomPropellerStopAngleProvider() = default;

int RandomPropellerStopAngleProvider::nearest_dead_center(const float* dead_centers, unsigned count, float angle_deg,
                                                          unsigned step)
{
    // A missing array and a count of 0 both end in -1, which callers must test before using it as
    // an index.
    if (dead_centers == nullptr) {
        return -1;
    }
    const float angle = Helpers::deg_to_rad(angle_deg);
    int best = -1;
    float best_distance = 500.0f;
    // The step must be at least 1, or the loop would not advance. On equal distances the lower
    // index stays.
    for (unsigned i = 0; i < count; i += step) {
        const float distance = std::fabs(angle - dead_centers[i]);
        if (distance < best_distance) {
            best_distance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float RandomPropellerStopAngleProvider::get_propeller_stop_angle(const float* dead_centers, unsigned count,
                                                                 float current_angle_deg) const
{
    const int best = nearest_dead_center(dead_centers, count, current_angle_deg, 1);
    if (best < 0) {
        // With no centre to rest on, the offset itself is the stop angle.
        return mStopOffset;
    }
    return Helpers::rad_to_deg(dead_centers[best]) + mStopOffset;
}

void RandomPropellerStopAngleProvider::set_stop_offset(float offset_deg)
{
    mStopOffset = offset_deg;
}

} // namespace ZYR
