#pragma once
#include "host/IRainGlassSetup.h"

namespace ZYR {
namespace XPlane {
namespace Dastrel {

// The SF260's windshield and canopy for the rain plug-in: four glass objects,
// hot air on the windshield from the defrost, and the cabin side of each.
class SF260RainGlass : public IRainGlassSetup
{
public:
    void setup(IRainGlass& glass) const override { setup_sf260(glass); }
    void update_hot_air(IRainGlass& glass, float defrost_ratio) const override
    {
        update_hot_air_sf260(glass, defrost_ratio);
    }
    void update_cabin_temp(IRainGlass& glass, float temperature_c) const override
    {
        update_cabin_temp_sf260(glass, temperature_c);
    }
    ~SF260RainGlass() override = default;

    void setup_sf260(IRainGlass& glass) const;
    void update_hot_air_sf260(IRainGlass& glass, float defrost_ratio) const;
    void update_cabin_temp_sf260(IRainGlass& glass, float temperature_c) const;
};

} // namespace Dastrel
} // namespace XPlane
} // namespace ZYR
