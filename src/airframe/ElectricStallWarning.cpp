/*
 * Compares the angle of attack with a threshold that shifts with the flaps, and drives a light and
 * a looped sound from the result. A command handler records whether the test is held; update()
 * then looks at power, stall and test in that order and passes the light on as a ratio. In an
 * external view or while paused it returns early, so the light and the test ratio keep their last
 * values.
 */
#include "airframe/ElectricStallWarning.h"

#include "airframe/StallWarningSound.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

ElectricStallWarning::ElectricStallWarning(ISimAdapter& adapter, float threshold)
    : ElectricStallWarning(adapter, threshold, threshold)
{
}

ElectricStallWarning::ElectricStallWarning(ISimAdapter& adapter, float threshold_clean, float threshold_full_flaps)
    : System(adapter)
    , mThresholdClean(threshold_clean)
    , mThresholdFlaps(threshold_full_flaps)
{
    adapter.publish_command("tavermond/zyr/stallwarning/test_light", "Test the stall warning lights",
                            CommandId::stall_warning_light_test);
    mHandle = adapter.on_command(CommandId::stall_warning_light_test, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mTestHeld = true;
        } else if (phase == ISimAdapter::COMMAND_END) {
            mTestHeld = false;
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

ElectricStallWarning::~ElectricStallWarning()
{
    // The handler captures this and must not outlive it.
    get_adapter().unregister_command(mHandle);
}

void ElectricStallWarning::set_power_source(const IRatioProvider& power)
{
    mPower = &power;
}
bool ElectricStallWarning::is_light_on() const
{
    return mLightOn;
}
float ElectricStallWarning::get_test_press_ratio() const
{
    return mTestPressRatio;
}
const IRatioProvider& ElectricStallWarning::get_light_ratioprovider() const
{
    return mLight;
}
bool ElectricStallWarning::is_running() const
{
    return mRunning;
}
void ElectricStallWarning::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void ElectricStallWarning::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    // Loading is tried again on each update until it succeeds; without a sound the light works all
    // the same.
    if (!mSound) {
        mSound = StallWarningSound::load(sim, "stall_warning.wav", *this);
    }
    const float aoa = sim.get_float(DataId::flightmodel2_misc_aoa_angle_degrees);
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float flaps = sim.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio);
    if (sim.get_int(DataId::graphics_view_view_is_external) != 0 || sim.is_sim_paused()) {
        if (mSound) {
            mSound->stop();
        }
        return;
    }
    mTestPressRatio = mTestHeld ? 1.0f : 0.0f;
    // Sets the light and tells whether the sound has to stop. The order matters: lost power
    // overrides both stall and test, and a stall overrides the test.
    const bool stop_sound = [&] {
        // Without a power source set, the warning counts as powered.
        if (mPower && mPower->get_ratioprovider_value() <= 0.0f) {
            mRunning = false;
            mLightOn = false;
            return true;
        }
        // Moves in a straight line with the flaps: 16 degrees clean and 12 with full flaps give 14
        // at half deployment.
        const float threshold = mThresholdClean + (mThresholdFlaps - mThresholdClean) * flaps;
        // The speed condition keeps the warning quiet on a parked or slowly taxiing aircraft,
        // whatever angle the host reports.
        if (aoa >= threshold && ias > 20.0f) {
            mRunning = true;
            mLightOn = true;
            // Starts the loop once; calling play on each frame is avoided while it is running.
            if (mSound && !mSound->is_playing()) {
                mSound->play(true);
            }
            return false;
        }
        if (mTestHeld) {
            mLightOn = true;
            return false;
        }
        mLightOn = false;
        return true;
    }();
    if (mSound) {
        if (stop_sound && mSound->is_playing()) {
            mSound->stop();
        }
        mSound->update(dt);
    }
    mLight.set_ratio(mLightOn ? 1.0f : 0.0f);
}

} // namespace ZYR
