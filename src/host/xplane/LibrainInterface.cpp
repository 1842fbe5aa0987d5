#include "host/xplane/LibrainInterface.h"

#include <XPLMDataAccess.h>
#include <XPLMPlugin.h>

#include <string>
#include <vector>

#include "airframe/ICabinTempProvider.h"
#include "airframe/IDefrostProvider.h"
#include "core/GeneralSettings.h"
#include "core/SettingsId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mGlassNames[] = {
    "obj/filename",    "obj/load",       "slant_factor",    "gravity_point/x", "gravity_point/y",
    "gravity_factor",  "thrust_point/x", "thrust_point/y",  "thrust_factor",   "max_thrust",
    "wind_point/x",    "wind_point/y",   "wind_factor",     "wind_normal",     "max_tas",
    "therm_inertia",   "hot_air_src",    "hot_air_radius",  "hot_air_temp",    "cabin_temp",
};

struct GlassSetup {
    const char* object;
    // slant_factor to therm_inertia, in the order of the glass items
    float values[LibrainInterface::mGlassFloats];
};

const GlassSetup mSf260Glass[LibrainInterface::mGlassCount] = {
    {"objects/PluvenorWindshield.OBJ",
     {0.9f, 0.5f, 1.3f, 1.0f, 0.5f, -2.0f, 0.75f, 3700.0f, 0.5f, -2.0f, 1.0f, 0.9f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyLeft.OBJ",
     {0.7f, -2.0f, 0.5f, 1.0f, 1.0f, 2.0f, 0.75f, 3700.0f, 1.0f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyRight.OBJ",
     {0.7f, 2.0f, 0.5f, 1.0f, 2.0f, 0.5f, 0.75f, 3700.0f, 0.0f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
    {"objects/PluvenorCanopyCenter.OBJ",
     {1.0f, 0.5f, 0.9f, 0.2f, 0.5f, 2.0f, 0.75f, 3700.0f, 0.5f, 2.0f, 1.0f, 0.1f, 100.0f, 20.0f}},
};

const char* const mSf260ZDepth[] = {
    "objects/SF260_CockpitMain.OBJ",
    "objects/SF260_Instruments.OBJ",
    "objects/SF260_Seats.OBJ",
    "objects/SF260_Chocks.OBJ",
};

// The rain plug-in takes the cabin side of the glass with this offset.
constexpr float mCabinOffset = 276.0f;

} // namespace

LibrainInterface::LibrainInterface(ISimAdapter& adapter, ProductId product)
    : mProduct(product), mSettings(GeneralSettings::get_instance()), mAdapter(adapter) {}

void LibrainInterface::on_enable() { mPluginId = XPLMFindPluginBySignature(mSignature); }

void LibrainInterface::on_disable() {
    if (mInitialised) switch_off();
}

void LibrainInterface::set_defrost_provider(const IDefrostProvider& provider) {
    mDefrostProvider = &provider;
}

void LibrainInterface::set_cabin_temp_provider(const ICabinTempProvider& provider) {
    mCabinTempProvider = &provider;
}

void LibrainInterface::switch_off() {
    XPLMSetDatai(mInitialize, 0);
    mInitialised = false;
}

void LibrainInterface::update(float dt) {
    if (mAdapter.is_sim_paused() || mPluginId == -1) return;
    mTimer += dt;
    if (!(mTimer > 1.0f)) return;
    mTimer = 0.0f;

    if (!mSettings->get_setting(SettingsId::advancedrain)) {
        if (mInitialised) switch_off();
        return;
    }
    if (!mInitialised) {
        find_datarefs();
        if (mProduct == ProductId::DASTREL_SF260) setup_sf260();
        XPLMSetDatai(mInitialize, 1);
        mInitialised = true;
    }
    if (mDefrostProvider) {
        const float ratio = mDefrostProvider->get_defrost_ratio();
        if (ratio != mLastDefrostRatio) {
            mLastDefrostRatio = ratio;
            if (mProduct == ProductId::DASTREL_SF260) update_hot_air_sf260(ratio);
        }
    }
    if (mCabinTempProvider) {
        const float temperature = mCabinTempProvider->get_cabin_temp_c();
        if (temperature != mLastCabinTemp) {
            mLastCabinTemp = temperature;
            if (mProduct == ProductId::DASTREL_SF260) update_cabin_temp_sf260(temperature);
        }
    }
}

void LibrainInterface::find_datarefs() {
    mInitialize = XPLMFindDataRef("librain/initialize");
    mNumGlassUse = XPLMFindDataRef("librain/num_glass_use");
    for (int g = 0; g < mGlassCount; ++g)
        for (int item = 0; item < GLASS_ITEMS; ++item)
            mGlass[g][item] = XPLMFindDataRef(
                ("librain/glass_" + std::to_string(g) + "/" + mGlassNames[item]).c_str());
    for (int z = 0; z < mZDepthCount; ++z) {
        const std::string base = "librain/z_depth_obj_" + std::to_string(z) + "/";
        mZDepth[z][0] = XPLMFindDataRef((base + "filename").c_str());
        mZDepth[z][1] = XPLMFindDataRef((base + "load").c_str());
    }
}

void LibrainInterface::write_path(Ref ref, const std::string& relative) const {
    std::vector<char> folder(ISimAdapter::TEXT_BUFFER_SIZE, '\0');
    mAdapter.get_plane_path(folder.data());
    folder.back() = '\0';
    std::string path = std::string(folder.data()) + relative;
    XPLMSetDatab(ref, &path[0], 0, int(path.size()));
}

void LibrainInterface::setup_sf260() {
    XPLMSetDatai(mNumGlassUse, mGlassCount);
    for (int g = 0; g < mGlassCount; ++g) {
        const auto& glass = mGlass[g];
        for (int i = 0; i < mGlassFloats; ++i) XPLMSetDataf(glass[SLANT_FACTOR + i], mSf260Glass[g].values[i]);
        XPLMSetDataf(glass[CABIN_TEMP], 280.0f);
        float sources[4] = {0.25f, 0.0f, 0.75f, 0.0f};
        XPLMSetDatavf(glass[HOT_AIR_SRC], sources, 0, 4);
        write_path(glass[OBJ_FILENAME], mSf260Glass[g].object);
        XPLMSetDatai(glass[OBJ_LOAD], 1);
    }
    for (int z = 0; z < 4; ++z) {
        write_path(mZDepth[z][0], mSf260ZDepth[z]);
        XPLMSetDatai(mZDepth[z][1], 1);
    }
}

void LibrainInterface::update_hot_air_sf260(float defrost_ratio) {
    float radius[2] = {0.5f * defrost_ratio, 0.5f * defrost_ratio};
    XPLMSetDatavf(mGlass[0][HOT_AIR_RADIUS], radius, 0, 2);
    if (defrost_ratio > 0.0f) {
        float temperature[2] = {80.0f * defrost_ratio + 296.0f, 80.0f * defrost_ratio + 296.0f};
        XPLMSetDatavf(mGlass[0][HOT_AIR_TEMP], temperature, 0, 2);
    }
}

void LibrainInterface::update_cabin_temp_sf260(float temperature_c) {
    for (int g = 0; g < mGlassCount; ++g)
        XPLMSetDataf(mGlass[g][CABIN_TEMP], temperature_c + mCabinOffset);
}

} // namespace ZYR
