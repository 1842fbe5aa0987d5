#pragma once

#include "fuel_oil_prop/IPropellerStopAngleProvider.h"

namespace ZYR {

// Rests on the nearest dead centre, shifted by a fixed offset.
class RandomPropellerStopAngleProvider : public IPropellerStopAngleProvider
{
public:
    RandomPropellerStopAngleProvider();
    ~RandomPropellerStopAngleProvider() override;

    float get_propeller_stop_angle(const float* dead_centers, unsigned count, float current_angle_deg) const override;
    void set_stop_offset(float offset_deg);

    // The index of the dead centre nearest to the angle, among every step-th from the first; -1 for none.
    static int nearest_dead_center(const float* dead_centers, unsigned count, float angle_deg, unsigned step);

private:
    float mStopOffset = 0.0f;
};

} // namespace ZYR
