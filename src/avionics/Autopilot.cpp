/*
 * Adds altitude rounding, one-time settings and saved values to the autopilot that the host itself
 * flies. Each update compares the host's two altitudes with those last seen and restarts a rest
 * timer on a change; once the timer passes 1 s, both are cut to whole hundreds. The engaged state
 * is kept in the host and not here.
 */
#include "avionics/Autopilot.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "helpers/Numbers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mAltitudeKey = "system.avionics.autopilot.altitude";
const char* const mHeldAltitudeKey = "system.avionics.autopilot.caltitude";
const char* const mHeadingKey = "system.avionics.autopilot.heading";
const char* const mCourseKey = "system.avionics.autopilot.crs";

// Without a number under the key, the host keeps its present value.
void restore_float(ISimAdapter& adapter, const IDataProvider& provider, const char* key, DataId id)
{
    if (provider.has_number(key)) {
        adapter.set_float(id, provider.get_float(key));
    }
}

} // namespace

Autopilot::Autopilot(ISimAdapter& adapter)
    : AvionicsComponent(adapter)
{
    set_name("Autopilot");
    set_id("system.avionics.autopilot");
    set_failure_id(DataId::operation_failures_rel_otto);
}

Autopilot::~Autopilot() = default;

void Autopilot::update(float dt)
{
    AvionicsComponent::update(dt);
    ISimAdapter& adapter = get_adapter();
    mQuietTime += dt;
    // Written once rather than at each update, so a later change made in the host stands.
    if (!mAltitudeStepWritten) {
        adapter.set_float(DataId::aircraft_autopilot_alt_step_ft, 100.0f);
        mAltitudeStepWritten = true;
    }
    if (!mBankModeWritten) {
        adapter.set_int(DataId::cockpit2_autopilot_bank_angle_mode, mBankMode);
        mBankModeWritten = true;
    }
    const float altitude = adapter.get_float(DataId::cockpit_autopilot_altitude);
    // The value is compared with the last one seen, so a dial still being turned keeps resetting
    // the timer and is not rounded under the pilot's hand.
    if (!Helpers::float_eq(altitude, mLastAltitude)) {
        mLastAltitude = altitude;
        mQuietTime = 0.0f;
    }
    const float held = adapter.get_float(DataId::cockpit_autopilot_current_altitude);
    if (!Helpers::float_eq(held, mLastHeldAltitude)) {
        mLastHeldAltitude = held;
        mQuietTime = 0.0f;
    }
    if (mRoundAltitude && mQuietTime > 1.0f) {
        round_to_hundreds(DataId::cockpit_autopilot_altitude);
        round_to_hundreds(DataId::cockpit_autopilot_current_altitude);
        // Restarting the timer spaces the checks more than 1 s apart. The rounded values count as
        // a change at the next update, and after that their remainder is 0, so nothing more is
        // written.
        mQuietTime = 0.0f;
    }
}

void Autopilot::round_to_hundreds(DataId id)
{
    const float altitude = get_adapter().get_float(id);
    // Toward zero: -150 ft becomes -100 ft.
    const float remainder = std::fmod(altitude, 100.0f);
    // For 4370 ft the remainder is 70 and 4300 is written. An infinite or NaN altitude gives a NaN
    // remainder, which differs from 0 and would be written back without the second test.
    if (remainder != 0.0f && std::isfinite(remainder)) {
        get_adapter().set_float(id, altitude - remainder);
    }
}

void Autopilot::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const ISimAdapter& adapter = get_adapter();
    receiver.set_float(mAltitudeKey, adapter.get_float(DataId::cockpit_autopilot_altitude));
    receiver.set_float(mHeldAltitudeKey, adapter.get_float(DataId::cockpit_autopilot_current_altitude));
    receiver.set_float(mHeadingKey, adapter.get_float(DataId::cockpit_autopilot_heading));
    receiver.set_float(mCourseKey, adapter.get_float(DataId::cockpit_autopilot_heading));
}

void Autopilot::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    ISimAdapter& adapter = get_adapter();
    restore_float(adapter, provider, mAltitudeKey, DataId::cockpit_autopilot_altitude);
    restore_float(adapter, provider, mHeldAltitudeKey, DataId::cockpit_autopilot_current_altitude);
    restore_float(adapter, provider, mHeadingKey, DataId::cockpit_autopilot_heading);
}

bool Autopilot::is_running() const
{
    return AvionicsComponent::is_running() && get_adapter().get_int(DataId::cockpit2_autopilot_autopilot_on) != 0;
}

// Avionics calls this on its components when it is switched and has no master switch.
void Autopilot::set_power_switch(bool on)
{
    get_adapter().set_int(DataId::cockpit2_autopilot_autopilot_on, on ? 1 : 0);
}

void Autopilot::set_bank_mode(int mode)
{
    mBankMode = mode;
}

// The rest timer runs even with rounding off, so turning it on after a long rest rounds at the
// next update.
void Autopilot::set_round_altitude(bool round)
{
    mRoundAltitude = round;
}

} // namespace ZYR
