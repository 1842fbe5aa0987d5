/*
 * Drives the rain plug-in by writing its datarefs from a throttled update. Enabling looks up the
 * plug-in; the first pass with the setting on finds the handles, lets the glass setup call back
 * into the set_ and load_ methods, then raises the initialise flag. Later passes forward the
 * defrost ratio and cabin temperature when they change. Turning the setting off or disabling
 * lowers the flag, and the next pass with the setting on repeats the set-up.
 */
#include "host/xplane/LibrainInterface.h"

#include <XPLMDataAccess.h>
#include <XPLMPlugin.h>

#include <string>
#include <vector>

#include "airframe/ICabinTempProvider.h"
#include "airframe/IDefrostProvider.h"
#include "core/GeneralSettings.h"
#include "core/SettingsId.h"
#include "host/IRainGlassSetup.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Indexed by GlassItem, so names and enumerators must keep the same order: item 2, SLANT_FACTOR,
// becomes librain/glass_0/slant_factor for glass 0.
const char* const mGlassNames[] = {
    "obj/filename",   "obj/load",       "slant_factor",   "gravity_point/x", "gravity_point/y",
    "gravity_factor", "thrust_point/x", "thrust_point/y", "thrust_factor",   "max_thrust",
    "wind_point/x",   "wind_point/y",   "wind_factor",    "wind_normal",     "max_tas",
    "therm_inertia",  "hot_air_src",    "hot_air_radius", "hot_air_temp",    "cabin_temp",
};

} // namespace

LibrainInterface::LibrainInterface(ISimAdapter& adapter, ProductId product)
    : mProduct(product)
    , mSettings(GeneralSettings::get_instance())
    , mAdapter(adapter)
{
}

void LibrainInterface::on_enable()
{
    // Gives -1 when no such plug-in is found, which keeps update from doing anything.
    mPluginId = XPLMFindPluginBySignature(mSignature);
}

void LibrainInterface::on_disable()
{
    // The handle that switch_off writes through is found only during initialisation.
    if (mInitialised)
        switch_off();
}

void LibrainInterface::set_defrost_provider(const IDefrostProvider& provider)
{
    // Only the address is kept, so the provider must outlive its use here.
    mDefrostProvider = &provider;
}

void LibrainInterface::set_cabin_temp_provider(const ICabinTempProvider& provider)
{
    mCabinTempProvider = &provider;
}

void LibrainInterface::set_glass_setup(const IRainGlassSetup& setup)
{
    mGlassSetup = &setup;
}

void LibrainInterface::switch_off()
{
    XPLMSetDatai(mInitialize, 0);
    mInitialised = false;
}

void LibrainInterface::update(float dt)
{
    if (mAdapter.is_sim_paused() || mPluginId == -1)
        return;
    mTimer += dt;
    // Steps of 0.25 reach 1.0 after four calls, which is not yet enough; the fifth, at 1.25, runs.
    // Paused time is not counted.
    if (!(mTimer > 1.0f))
        return;
    mTimer = 0.0f;

    if (!mSettings->get_setting(SettingsId::advancedrain)) {
        if (mInitialised)
            switch_off();
        return;
    }
    if (!mInitialised) {
        // The handles come first because the setup writes through them; the flag follows, so it is
        // raised with the glass already described.
        find_datarefs();
        if (mGlassSetup)
            mGlassSetup->setup(*this);
        XPLMSetDatai(mInitialize, 1);
        mInitialised = true;
    }
    if (mDefrostProvider) {
        const float ratio = mDefrostProvider->get_defrost_ratio();
        // Any difference counts, however small; an unchanged ratio writes nothing.
        if (ratio != mLastDefrostRatio) {
            mLastDefrostRatio = ratio;
            if (mGlassSetup)
                mGlassSetup->update_hot_air(*this, ratio);
        }
    }
    if (mCabinTempProvider) {
        const float temperature = mCabinTempProvider->get_cabin_temp_c();
        if (temperature != mLastCabinTemp) {
            mLastCabinTemp = temperature;
            if (mGlassSetup)
                mGlassSetup->update_cabin_temp(*this, temperature);
        }
    }
}

void LibrainInterface::find_datarefs()
{
    mInitialize = XPLMFindDataRef("librain/initialize");
    mNumGlassUse = XPLMFindDataRef("librain/num_glass_use");
    for (int g = 0; g < mGlassCount; ++g)
        for (int item = 0; item < GLASS_ITEMS; ++item)
            mGlass[g][item] = XPLMFindDataRef(("librain/glass_" + std::to_string(g) + "/" + mGlassNames[item]).c_str());
    for (int z = 0; z < mZDepthCount; ++z) {
        const std::string base = "librain/z_depth_obj_" + std::to_string(z) + "/";
        mZDepth[z][0] = XPLMFindDataRef((base + "filename").c_str());
        mZDepth[z][1] = XPLMFindDataRef((base + "load").c_str());
    }
}

void LibrainInterface::write_path(Ref ref, const std::string& relative) const
{
    std::vector<char> folder(ISimAdapter::TEXT_BUFFER_SIZE, '\0');
    mAdapter.get_plane_path(folder.data());
    // Ends the text even if the whole buffer was filled, so building the string cannot read past
    // it.
    folder.back() = '\0';
    std::string path = std::string(folder.data()) + relative;
    XPLMSetDatab(ref, &path[0], 0, int(path.size()));
}

void LibrainInterface::set_glass_count(int count)
{
    XPLMSetDatai(mNumGlassUse, count);
}

void LibrainInterface::set_glass_floats(int glass, const float* values)
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    // Relies on the enumerators from SLANT_FACTOR on being consecutive: values[3] goes to item 5,
    // GRAVITY_FACTOR. The caller must supply mGlassFloats values.
    for (int i = 0; i < mGlassFloats; ++i)
        XPLMSetDataf(mGlass[glass][SLANT_FACTOR + i], values[i]);
}

void LibrainInterface::set_cabin_temp(int glass, float temperature)
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    XPLMSetDataf(mGlass[glass][CABIN_TEMP], temperature);
}

void LibrainInterface::set_hot_air_sources(int glass, const float (&points)[4])
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    // XPLMSetDatavf takes a non-const pointer, hence the local copy.
    float values[4] = {points[0], points[1], points[2], points[3]};
    XPLMSetDatavf(mGlass[glass][HOT_AIR_SRC], values, 0, 4);
}

void LibrainInterface::set_hot_air_radius(int glass, const float (&radius)[2])
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    float values[2] = {radius[0], radius[1]};
    XPLMSetDatavf(mGlass[glass][HOT_AIR_RADIUS], values, 0, 2);
}

void LibrainInterface::set_hot_air_temp(int glass, const float (&temperature)[2])
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    float values[2] = {temperature[0], temperature[1]};
    XPLMSetDatavf(mGlass[glass][HOT_AIR_TEMP], values, 0, 2);
}

void LibrainInterface::load_glass_object(int glass, const char* relative_path)
{
    if (glass < 0 || glass >= mGlassCount)
        return;
    // The path is written before the load flag, so the name is in place when loading is asked for.
    write_path(mGlass[glass][OBJ_FILENAME], relative_path);
    XPLMSetDatai(mGlass[glass][OBJ_LOAD], 1);
}

void LibrainInterface::load_z_depth_object(int index, const char* relative_path)
{
    if (index < 0 || index >= mZDepthCount)
        return;
    write_path(mZDepth[index][0], relative_path);
    XPLMSetDatai(mZDepth[index][1], 1);
}

} // namespace ZYR
