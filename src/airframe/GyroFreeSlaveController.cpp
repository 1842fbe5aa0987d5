/*
 * Copies a switch to the host in each update: a ratio above 0 writes 1, otherwise 0, into the
 * array slot of the given gyro. Adapter and switch are held by reference and must outlive it.
 */
#include "airframe/GyroFreeSlaveController.h"

#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

GyroFreeSlaveController::GyroFreeSlaveController(ISimAdapter& adapter, const IRatioProvider& switch_ratio,
                                                 unsigned gyro_index)
    : mSimAdapter(adapter)
    , mSwitch(switch_ratio)
    , mIndex(gyro_index)
{
}

GyroFreeSlaveController::~GyroFreeSlaveController() = default;

void GyroFreeSlaveController::update(float)
{
    mSimAdapter.set_int(DataId::cockpit_gyros_gyr_free_slaved, static_cast<int>(mIndex),
                        mSwitch.get_ratioprovider_value() > 0.0f ? 1 : 0);
}

} // namespace ZYR
