/*
 * Chooses the stop angle by the shared nearest-centre search, limited to the dead centres with
 * even index, and falls back to 0 degrees.
 */
#include "fuel_oil_prop/VDownPropellerStopAngleProvider.h"

#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"
#include "helpers/Helpers.h"

namespace ZYR {

VDownPropellerStopAngleProvider::VDownPropellerStopAngleProvider() = default;
VDownPropellerStopAngleProvider::~VDownPropellerStopAngleProvider() = default;

float VDownPropellerStopAngleProvider::get_propeller_stop_angle(const float* dead_centers, unsigned count,
                                                                float current_angle_deg) const
{
    // With centres at 0, 90, 180 and 270 degrees, an angle of 100 gives 180, as 90 is passed over.
    const int best = RandomPropellerStopAngleProvider::nearest_dead_center(dead_centers, count, current_angle_deg, 2);
    return best < 0 ? 0.0f : Helpers::rad_to_deg(dead_centers[best]);
}

} // namespace ZYR
