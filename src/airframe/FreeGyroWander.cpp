/*
 * Each update reads the aircraft's heading and the current offset from the host and writes back a
 * changed offset. Above a gyro speed ratio of 0.9 the offset drifts in steps with latitude and
 * longitude; at or below it, the offset takes up part of each turn. Saving stores the sum of
 * heading and offset, and loading works the offset back out of it.
 */
#include "airframe/FreeGyroWander.h"

#include <cmath>
#include <string>

#include "airframe/Gyro.h"
#include "airframe/StateValue.h"
#include "helpers/Helpers.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const float kTickS = 10.0f;

// An angle difference folded into -180..180 degrees.
float wrap_180(float degrees)
{
    // fmod keeps the sign of its input, so a negative remainder is lifted by 360 first: 350 gives
    // 170 and then -10, while -190 gives -10, then 350 and then 170.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

} // namespace

FreeGyroWander::FreeGyroWander(ISimAdapter& adapter, const Gyro& gyro, DataId offset)
    : System(adapter)
    , mGyro(gyro)
    , mOffsetId(offset)
{
    set_id("system.gyros[" + std::to_string(gyro.get_number()) + "]");
    set_name("Gyro Wander");
}

FreeGyroWander::~FreeGyroWander() = default;

bool FreeGyroWander::is_running() const
{
    return mGyro.is_running();
}

void FreeGyroWander::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const float heading = sim.get_float(DataId::flightmodel_position_mag_psi);
    const float offset = sim.get_float(mOffsetId);
    // The host's values may be damaged: the offset written and the heading kept stay finite.
    if (!std::isfinite(heading) || !std::isfinite(offset)) {
        return;
    }
    // Taken from the host each time, so a change made to the offset elsewhere is built upon and
    // not overwritten.
    mOffset = offset;
    const float speed = mGyro.get_gyro_speed_ratio();
    if (speed > 0.9f) {
        mTickTimer += dt;
        // The starting value of 200 is no real longitude and means none has been read yet; without
        // this the first step would measure a change from 200.
        if (mLastLongitude > 180.0f) {
            mLastLongitude = static_cast<float>(sim.get_double(DataId::flightmodel_position_longitude));
        }
        if (mTickTimer > kTickS) {
            const float latitude = static_cast<float>(sim.get_double(DataId::flightmodel_position_latitude));
            const float longitude = static_cast<float>(sim.get_double(DataId::flightmodel_position_longitude));
            // Across the date line the longitude change is the short way round.
            const float next =
                mOffset + std::sin(Helpers::deg_to_rad(latitude)) * wrap_180(longitude - mLastLongitude) + dt / 720.0f;
            mTickTimer = 0.0f;
            if (std::isfinite(next)) {
                mOffset = next;
                mLastLongitude = longitude;
                sim.set_float(mOffsetId, mOffset);
            }
        }
    } else if (mLastHeading > -1000.0f && !Helpers::float_eq(heading, mLastHeading)) {
        // The slower the gyro, the more of the turn is cancelled: at ratio 0.25 a turn of 10
        // degrees takes 7.5 off the offset. At ratio 0 the sum of heading and offset stays still.
        mOffset -= (1.0f - speed) * wrap_180(heading - mLastHeading);
        sim.set_float(mOffsetId, mOffset);
    }
    // Kept in both speed ranges, so a gyro that slows down starts from the latest heading and not
    // from an old one.
    mLastHeading = heading;
}

void FreeGyroWander::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const float heading =
        get_adapter().get_float(DataId::flightmodel_position_mag_psi) + get_adapter().get_float(mOffsetId);
    // The remainder stays within -360..360, the range load_state passes for this key.
    receiver.set_float((std::string(id()) + ".heading").c_str(), std::fmod(heading, 360.0f));
}

void FreeGyroWander::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    float heading = 0.0f;
    if (StateValue::load_float(provider, std::string(id()) + ".heading", -360.0f, 360.0f, heading)) {
        // Restores the sum and not the old offset: a saved 100 with the aircraft now at 30 gives
        // an offset of 70.
        mOffset = std::fmod(heading - get_adapter().get_float(DataId::flightmodel_position_mag_psi), 360.0f);
        get_adapter().set_float(mOffsetId, mOffset);
    }
}

} // namespace ZYR
