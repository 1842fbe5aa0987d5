/*
 * Adds a share of a control's position to a force target on each update, scaled by a curve over
 * indicated airspeed. Pause, replay, a switched-off setting or too little height above ground each
 * skip the addition for that frame.
 */
#include "airframe/ControlAuthority.h"

#include <cmath>

#include "airframe/PluginForces.h"

#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The index -1 marks a control that is a single value and not an array element; update() picks the
// matching read.
ControlAuthority::ControlAuthority(ISimAdapter& adapter, DataId control, DataId target, Points points)
    : ControlAuthority(adapter, control, -1, target, std::move(points))
{
}

ControlAuthority::ControlAuthority(ISimAdapter& adapter, DataId control, int index, DataId target, Points points)
    : mSimAdapter(adapter)
    , mControl(control)
    , mTarget(target)
    , mIndex(index)
    , mCurve(std::move(points))
{
}

ControlAuthority::~ControlAuthority() = default;

void ControlAuthority::set_min_agl_ft(float feet)
{
    mMinAgl = Helpers::ft_to_m(feet);
}

void ControlAuthority::set_control_setting(SettingsId setting)
{
    mSettingGate = true;
    mGateSetting = setting;
}

void ControlAuthority::update(float)
{
    ISimAdapter& sim = mSimAdapter;
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0) {
        return;
    }
    if (mSettingGate && !GeneralSettings::get_instance()->get_setting(mGateSetting)) {
        return;
    }
    // Written as a negated comparison so that a height that is not a number also adds nothing.
    if (!(sim.get_float(DataId::flightmodel_position_y_agl) >= mMinAgl)) {
        return;
    }
    const float factor = mCurve.get_y_value(sim.get_float(DataId::flightmodel_position_indicated_airspeed));
    const float control = mIndex >= 0 ? sim.get_float(mControl, mIndex) : sim.get_float(mControl);
    PluginForces::add(sim, mTarget, factor * control);
}

} // namespace ZYR
