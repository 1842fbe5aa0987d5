#pragma once
#include <array>
#include <string>

#include "host/IRainBridge.h"
#include "host/IRainGlass.h"
#include "installer/setup/ProductId.h"

namespace ZYR {

class GeneralSettings;
class ISimAdapter;
class IDefrostProvider;
class ICabinTempProvider;
class IRainGlassSetup;

// Sets up and feeds the outside rain-on-glass plug-in through its own
// datarefs, once a second, while the user's advanced-rain setting is on. What
// glass it wets comes from the aircraft's set-up; without one it only switches
// the rain on and off.
class LibrainInterface : public IRainBridge, public IRainGlass
{
public:
    LibrainInterface(ISimAdapter& adapter, ProductId product);

    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    ~LibrainInterface() override = default;

    void set_defrost_provider(const IDefrostProvider& provider);
    void set_cabin_temp_provider(const ICabinTempProvider& provider);
    // The aircraft's glass; not owned.
    void set_glass_setup(const IRainGlassSetup& setup);

    void set_glass_count(int count) override;
    void set_glass_floats(int glass, const float* values) override;
    void set_cabin_temp(int glass, float temperature) override;
    void set_hot_air_sources(int glass, const float (&points)[4]) override;
    void set_hot_air_radius(int glass, const float (&radius)[2]) override;
    void set_hot_air_temp(int glass, const float (&temperature)[2]) override;
    void load_glass_object(int glass, const char* relative_path) override;
    void load_z_depth_object(int index, const char* relative_path) override;

    static constexpr const char* mSignature = "librain";
    static constexpr int mGlassCount = IRainGlass::mGlassCount;
    static constexpr int mZDepthCount = IRainGlass::mZDepthCount;
    // slant_factor to therm_inertia
    static constexpr int mGlassFloats = IRainGlass::mGlassFloats;

private:
    // Handles are the host's opaque dataref references.
    using Ref = void*;
    enum GlassItem {
        OBJ_FILENAME,
        OBJ_LOAD,
        SLANT_FACTOR,
        GRAVITY_POINT_X,
        GRAVITY_POINT_Y,
        GRAVITY_FACTOR,
        THRUST_POINT_X,
        THRUST_POINT_Y,
        THRUST_FACTOR,
        MAX_THRUST,
        WIND_POINT_X,
        WIND_POINT_Y,
        WIND_FACTOR,
        WIND_NORMAL,
        MAX_TAS,
        THERM_INERTIA,
        HOT_AIR_SRC,
        HOT_AIR_RADIUS,
        HOT_AIR_TEMP,
        CABIN_TEMP,
        GLASS_ITEMS
    };

    void find_datarefs();
    void switch_off();
    void write_path(Ref ref, const std::string& relative) const;

    int mPluginId = -1;
    ProductId mProduct;
    GeneralSettings* mSettings;
    ISimAdapter& mAdapter;
    const IDefrostProvider* mDefrostProvider = nullptr;
    const ICabinTempProvider* mCabinTempProvider = nullptr;
    const IRainGlassSetup* mGlassSetup = nullptr;
    bool mInitialised = false;
    float mTimer = 0.0f;
    float mLastDefrostRatio = 0.0f;
    float mLastCabinTemp = 0.0f;
    Ref mInitialize = nullptr;
    Ref mNumGlassUse = nullptr;
    std::array<std::array<Ref, GLASS_ITEMS>, mGlassCount> mGlass{};
    std::array<std::array<Ref, 2>, mZDepthCount> mZDepth{}; // filename, load
};

} // namespace ZYR
