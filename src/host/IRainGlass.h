#pragma once

namespace ZYR {

// What an aircraft's rain-on-glass set-up may write into the rain plug-in,
// through the bridge that talks to it.
class IRainGlass
{
public:
    static constexpr int mGlassCount = 4;
    static constexpr int mZDepthCount = 14;
    // slant_factor to therm_inertia
    static constexpr int mGlassFloats = 14;

    virtual void set_glass_count(int count) = 0;
    // mGlassFloats values, slant_factor to therm_inertia in the plug-in's order.
    virtual void set_glass_floats(int glass, const float* values) = 0;
    virtual void set_cabin_temp(int glass, float temperature) = 0;
    // Two hot-air source points, x and y of each.
    virtual void set_hot_air_sources(int glass, const float (&points)[4]) = 0;
    virtual void set_hot_air_radius(int glass, const float (&radius)[2]) = 0;
    virtual void set_hot_air_temp(int glass, const float (&temperature)[2]) = 0;
    // Names an object file of the aircraft's folder and loads it.
    virtual void load_glass_object(int glass, const char* relative_path) = 0;
    virtual void load_z_depth_object(int index, const char* relative_path) = 0;

    virtual ~IRainGlass() = default;
};

} // namespace ZYR
