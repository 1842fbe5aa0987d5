/*
 * Reads the roll moment back from the host and adds to it, so that what is already there is kept.
 */
#include "engine/EngineTorqueRollFix.h"

#include <cmath>

#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineTorqueRollFix::EngineTorqueRollFix(ISimAdapter& adapter, const Cylinders& cylinders, float factor)
    : mAdapter(adapter)
    , mCylinders(cylinders)
    , mFactor(factor)
{
}

EngineTorqueRollFix::~EngineTorqueRollFix() = default;

void EngineTorqueRollFix::update(float)
{
    if (mAdapter.is_sim_paused() || mFactor == 0.0f || !mCylinders.is_running()) {
        return;
    }
    const float torque =
        mAdapter.get_float(DataId::flightmodel_engine_engn_trq, static_cast<int>(mCylinders.get_engine_number()));
    // A torque of 400 with a factor of 0.25 turns a moment of 50 into 150.
    const float moment = mAdapter.get_float(DataId::flightmodel_forces_l_plug_acf) + torque * mFactor;
    // A non-finite torque or moment carries into the sum, which is then not written.
    if (std::isfinite(moment)) {
        mAdapter.set_float(DataId::flightmodel_forces_l_plug_acf, moment);
    }
}

} // namespace ZYR
