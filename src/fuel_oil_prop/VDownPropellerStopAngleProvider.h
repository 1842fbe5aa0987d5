#pragma once

#include "fuel_oil_prop/IPropellerStopAngleProvider.h"

namespace ZYR {

// Rests on the nearest of every second dead centre, so that a two-blade propeller stops in a V.
class VDownPropellerStopAngleProvider : public IPropellerStopAngleProvider
{
public:
    VDownPropellerStopAngleProvider();
    ~VDownPropellerStopAngleProvider() override;

    float get_propeller_stop_angle(const float* dead_centers, unsigned count, float current_angle_deg) const override;
};

} // namespace ZYR
