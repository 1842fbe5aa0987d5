/*
 * Hands the rain plug-in its fixed tables for four glass panes, then passes on defrost and cabin
 * temperature as they change. The class keeps no state: each call writes straight to the given
 * IRainGlass, and the pane number is the row in the glass table.
 */
#include "aircraft/dastrel/SF260RainGlass.h"

#include "host/IRainGlass.h"

namespace ZYR {
namespace XPlane {
namespace Dastrel {

namespace {

struct GlassSetup {
    const char* object;
    // slant_factor to therm_inertia, in the order of the glass items
    float values[IRainGlass::mGlassFloats];
};

// Row order matters: update_hot_air_sf260 heats pane 0, which is the windshield.
const GlassSetup mSf260Glass[IRainGlass::mGlassCount] = {
    {"objects/PluvenorWindshield.OBJ",
     {0.9f, 0.5f, 1.3f, 1.0f, 0.5f, -2.0f, 0.75f, 3700.0f, 0.5f, -2.0f, 1.0f, 0.9f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyLeft.OBJ",
     {0.7f, -2.0f, 0.5f, 1.0f, 1.0f, 2.0f, 0.75f, 3700.0f, 1.0f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyRight.OBJ",
     {0.7f, 2.0f, 0.5f, 1.0f, 2.0f, 0.5f, 0.75f, 3700.0f, 0.0f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyCenter.OBJ",
     {1.0f, 0.5f, 0.9f, 0.2f, 0.5f, 2.0f, 0.75f, 3700.0f, 0.5f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
};

// The loop in setup_sf260 counts to 4 by hand, so it must change along with this list.
const char* const mSf260ZDepth[] = {
    "objects/SF260_CockpitMain.OBJ",
    "objects/SF260_Instruments.OBJ",
    "objects/SF260_Seats.OBJ",
    "objects/SF260_Chocks.OBJ",
};

// The rain plug-in takes the cabin side of the glass with this offset.
constexpr float mCabinOffset = 276.0f;

} // namespace

void SF260RainGlass::setup_sf260(IRainGlass& glass) const
{
    glass.set_glass_count(IRainGlass::mGlassCount);
    for (int g = 0; g < IRainGlass::mGlassCount; ++g) {
        glass.set_glass_floats(g, mSf260Glass[g].values);
        // A starting value, equal to 4 degrees with mCabinOffset, until update_cabin_temp_sf260
        // replaces it.
        glass.set_cabin_temp(g, 280.0f);
        glass.set_hot_air_sources(g, {0.25f, 0.0f, 0.75f, 0.0f});
        glass.load_glass_object(g, mSf260Glass[g].object);
    }
    for (int z = 0; z < 4; ++z) {
        glass.load_z_depth_object(z, mSf260ZDepth[z]);
    }
}

void SF260RainGlass::update_hot_air_sf260(IRainGlass& glass, float defrost_ratio) const
{
    // Half defrost gives a radius of 0.25 and a temperature of 336. At 0 the radius becomes 0 and
    // the last temperature is left as it was.
    glass.set_hot_air_radius(0, {0.5f * defrost_ratio, 0.5f * defrost_ratio});
    if (defrost_ratio > 0.0f) {
        glass.set_hot_air_temp(0, {80.0f * defrost_ratio + 296.0f, 80.0f * defrost_ratio + 296.0f});
    }
}

void SF260RainGlass::update_cabin_temp_sf260(IRainGlass& glass, float temperature_c) const
{
    for (int g = 0; g < IRainGlass::mGlassCount; ++g) {
        // The same value goes to each pane: 20 degrees becomes 296.
        glass.set_cabin_temp(g, temperature_c + mCabinOffset);
    }
}

} // namespace Dastrel
} // namespace XPlane
} // namespace ZYR
