/*
 * Computes one force correction per update. A run of early returns checks pause, replay, the
 * optional setting, height and airspeed; then the curve's value is multiplied by the ratio
 * providers, faded with height and sent to the target. An early return writes nothing for that
 * frame.
 */
#include "airframe/AirfoilParameter.h"

#include <cmath>

#include "airframe/PluginForces.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

AirfoilParameter::AirfoilParameter(ISimAdapter& adapter, DataId reference, DataId target, Points points)
    : mSimAdapter(adapter)
    , mCurve(std::move(points))
    , mOwnedReference(std::make_unique<DatarefValueProvider>(adapter, reference, true))
    , mReference(*mOwnedReference)
    , mTarget(target)
{
}

// The caller keeps ownership of the reference here and must keep it alive as long as this object.
AirfoilParameter::AirfoilParameter(ISimAdapter& adapter, const IValueProvider& reference, DataId target, Points points)
    : mSimAdapter(adapter)
    , mCurve(std::move(points))
    , mReference(reference)
    , mTarget(target)
{
}

AirfoilParameter::~AirfoilParameter() = default;

void AirfoilParameter::set_linear_effect_agl(bool linear)
{
    mLinearFade = linear;
}
void AirfoilParameter::set_debug(const char* label)
{
    mDebugLabel = label ? label : "";
}
// Limits come in feet but are kept in metres, the unit of the height they are compared with: 1000
// ft is stored as 304.8.
void AirfoilParameter::set_min_agl_ft(float feet)
{
    mMinAgl = Helpers::ft_to_m(feet);
}
void AirfoilParameter::set_max_agl_ft(float feet)
{
    mMaxAgl = Helpers::ft_to_m(feet);
}
void AirfoilParameter::set_min_ias(float knots)
{
    mMinIas = knots;
}
void AirfoilParameter::set_max_ias(float knots)
{
    mMaxIas = knots;
}

// Only the constructor that takes a DataId owns its provider; with an outside reference the index
// is ignored.
void AirfoilParameter::set_simvar_index(int index)
{
    if (mOwnedReference) {
        mOwnedReference->set_array_index(index);
    }
}

void AirfoilParameter::set_control_setting(SettingsId setting)
{
    mSettingGate = true;
    mGateSetting = setting;
}

// Kept as a pointer, so the provider must outlive this object; one added twice is multiplied in
// twice.
void AirfoilParameter::add_ratioprovider(const IRatioProvider& provider)
{
    mRatios.push_back(&provider);
}

void AirfoilParameter::update(float)
{
    ISimAdapter& sim = mSimAdapter;
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0) {
        return;
    }
    if (mSettingGate && !GeneralSettings::get_instance()->get_setting(mGateSetting)) {
        return;
    }
    // Written so that a height or speed that is not a number is out of range too.
    const float height = sim.get_float(DataId::flightmodel_position_y_agl);
    if (!(height >= mMinAgl && height <= mMaxAgl)) {
        return;
    }
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    if (!(ias >= mMinIas && ias <= mMaxIas)) {
        return;
    }
    const float reference = mReference.get_valueprovider_value();
    const float curve = mCurve.get_y_value(reference);
    if (!mDebugLabel.empty()) {
        Log::log() << mDebugLabel << ": Ref=" << reference << " Force=" << curve << std::endl;
    }
    float factor = 1.0f;
    for (const IRatioProvider* ratio : mRatios) {
        factor *= ratio->get_ratioprovider_value();
    }
    float out = factor * curve;
    // Equal heights make the window a single height, at full effect.
    if (mLinearFade && mMaxAgl > mMinAgl) {
        // Full effect at mMinAgl, none at mMaxAgl: with a window of 0 to 200 m and a height of 50
        // m, out is multiplied by 0.75.
        out *= 1.0f - (height - mMinAgl) / (mMaxAgl - mMinAgl);
    }
    // A single ratio or curve value that is not finite would otherwise reach the flight model.
    if (!std::isfinite(out)) {
        return;
    }
    // Other targets are overwritten, so if two parameters share one of those, the later update
    // wins.
    if (PluginForces::is_plugin_force(mTarget)) {
        PluginForces::add(sim, mTarget, out);
    } else {
        sim.set_float(mTarget, out);
    }
}

} // namespace ZYR
