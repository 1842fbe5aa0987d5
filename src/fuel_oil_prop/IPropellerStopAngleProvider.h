#pragma once

namespace ZYR {

// Chooses where a stopping propeller comes to rest.
class IPropellerStopAngleProvider
{
public:
    // The resting angle in degrees, given the dead centres in radians and the current angle.
    virtual float get_propeller_stop_angle(const float* dead_centers, unsigned count,
                                           float current_angle_deg) const = 0;
    virtual ~IPropellerStopAngleProvider() = default;
};

} // namespace ZYR
