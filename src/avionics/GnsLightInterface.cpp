/*
 * Update compares the supply with the switch position read from the host at the end of the
 * previous update, and writes the host's switch where the two differ. Brightness and glow are
 * worked out afresh on each call and keep no state.
 */
#include "avionics/GnsLightInterface.h"

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int mFailed = 6;

} // namespace

GnsLightInterface::GnsLightInterface(ISimAdapter& adapter, unsigned n)
    : mAdapter(adapter)
    , mNumber(n)
{
}

GnsLightInterface::~GnsLightInterface() = default;

void GnsLightInterface::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void GnsLightInterface::update(float)
{
    const DataId power =
        mNumber == 1 ? DataId::cockpit2_radios_actuators_gps_power : DataId::cockpit2_radios_actuators_gps2_power;
    // The first update just reads the host, as mLastHostPower is still -1. Later, a supply that
    // drops to 0 with the switch read as 1 writes 0 once; the read below then returns the new
    // position.
    if (mPower != nullptr && mLastHostPower != -1) {
        // One threshold both ways, so that a partial ratio does not toggle the unit every frame.
        const bool powered = mPower->get_ratioprovider_value() > 0.0f;
        if (powered && mLastHostPower == 0) {
            mAdapter.set_int(power, 1);
        } else if (!powered && mLastHostPower == 1) {
            mAdapter.set_int(power, 0);
        }
    }
    mLastHostPower = mAdapter.get_int(power);
}

void GnsLightInterface::set_power_source(const IRatioProvider& source)
{
    mPower = &source;
}

unsigned GnsLightInterface::get_device_number() const
{
    return mNumber;
}

float GnsLightInterface::get_brightness_ratio() const
{
    const bool first = mNumber == 1;
    // Without a source the host's switch and failure alone decide.
    if (mPower != nullptr && mPower->get_ratioprovider_value() <= 0.0f) {
        return 0.0f;
    }
    if (mAdapter.get_int(first ? DataId::cockpit2_radios_actuators_gps_power
                               : DataId::cockpit2_radios_actuators_gps2_power) == 0) {
        return 0.0f;
    }
    if (mAdapter.get_int(first ? DataId::operation_failures_rel_g430_gps1 : DataId::operation_failures_rel_g430_gps2) ==
        mFailed) {
        return 0.0f;
    }
    return 1.0f;
}

float GnsLightInterface::get_glow_ratio() const
{
    // Half the host's attenuation: 0.8 gives a glow of 0.4, and a dark screen gives 0.
    return get_brightness_ratio() * mAdapter.get_float(DataId::graphics_misc_light_attenuation_2d) * 0.5f;
}

} // namespace ZYR
