/*
 * Moves a gyro's heading offset in the host: the free wander runs first, then a smoothed slaving
 * rate draws the offset back while the gyro is slaved and running. When slaving ends, the rate
 * fades out instead of dropping at once.
 */
#include "airframe/SlavedGyroWander.h"

#include <cmath>
#include <string>

#include "airframe/Gyro.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SlavedGyroWander::SlavedGyroWander(ISimAdapter& adapter, const Gyro& gyro, DataId offset)
    : System(adapter)
    , mWander(adapter, gyro, offset)
    , mGyro(gyro)
    , mOffsetId(offset)
{
    set_id("system.gyros[" + std::to_string(gyro.get_number()) + "]");
    set_name("Gyro Wander");
}

SlavedGyroWander::~SlavedGyroWander() = default;

void SlavedGyroWander::set_slaved(bool slaved)
{
    mSlaved = slaved;
}
bool SlavedGyroWander::get_slaved() const
{
    return mSlaved;
}
bool SlavedGyroWander::is_running() const
{
    return mGyro.is_running();
}

void SlavedGyroWander::update(float dt)
{
    System::update(dt);
    mWander.update(dt);
    ISimAdapter& sim = get_adapter();
    const float offset = sim.get_float(mOffsetId);
    // mSlavingRate is built from its own last value, so one non-finite offset let through here
    // would spoil it for good.
    if (!std::isfinite(offset)) {
        return;
    }
    if (mSlaved && mGyro.is_running()) {
        const float error = std::fmod(offset, 360.0f);
        if (std::fabs(error) <= 1e-4f) {
            return;
        }
        // The wanted rate is half the error, within mMaxRate: 8 gives 4, while 270 gives -135,
        // limited to -5, so the offset rises towards 360 by the shorter way.
        const float rate = Helpers::limit_between(error <= 180.0f ? error / 2.0f : -error / 2.0f, -mMaxRate, mMaxRate);
        // A lag of about one second: from 0 towards 4 with dt 0.1, the rate becomes 0.4, then
        // 0.76.
        mSlavingRate += (rate - mSlavingRate) * dt;
    } else {
        if (std::fabs(mSlavingRate) <= 1e-4f) {
            mSlavingRate = 0.0f;
            return;
        }
        mSlavingRate -= mSlavingRate * dt;
    }
    sim.set_float(mOffsetId, offset - mSlavingRate * dt);
}

void SlavedGyroWander::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mWander.save_state(receiver);
}

void SlavedGyroWander::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mWander.load_state(provider);
}

} // namespace ZYR
