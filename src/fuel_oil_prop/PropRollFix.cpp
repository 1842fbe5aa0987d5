/*
 * Each unpaused frame adds a share of the host's propeller roll and yaw moments to the plug-in
 * roll moment, keeping what is already in it.
 */
#include "fuel_oil_prop/PropRollFix.h"

#include <cmath>

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PropRollFix::PropRollFix(ISimAdapter& adapter, float factor, float ias_limit)
    : mAdapter(adapter)
    , mFactor(factor)
    , mIasLimit(ias_limit)
{
}

PropRollFix::~PropRollFix() = default;

void PropRollFix::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const float ias = FiniteValues::host_float(mAdapter, DataId::flightmodel_position_indicated_airspeed);
    // A factor of 0 turns off the whole correction, the roll share included. The limit check also
    // protects the division below.
    if (mFactor == 0.0f || !(mIasLimit > 0.0f) || ias >= mIasLimit) {
        return;
    }
    // The share falls linearly with airspeed: with a limit of 80, an airspeed of 20 gives 0.75.
    const float k = 1.0f - ias / mIasLimit;
    const float roll = FiniteValues::host_float(mAdapter, DataId::flightmodel_forces_l_prop);
    const float yaw = FiniteValues::host_float(mAdapter, DataId::flightmodel_forces_n_prop);
    const float total = FiniteValues::host_float(mAdapter, DataId::flightmodel_forces_l_plug_acf);
    const float corrected = total + k * roll + k * mFactor * yaw;
    if (std::isfinite(corrected)) {
        mAdapter.set_float(DataId::flightmodel_forces_l_plug_acf, corrected);
    }
}

} // namespace ZYR
