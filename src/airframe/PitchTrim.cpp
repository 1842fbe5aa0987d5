/*
 * Follows the two pitch trim commands to animate the trim button, and rewrites the host's trim run
 * time according to the sign of the trim. Enabling stores the host's run time and registers the
 * command handlers; the handlers set only the pressed direction, which update turns into a moving
 * button position.
 */
#include "airframe/PitchTrim.h"

#include <algorithm>

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PitchTrim::PitchTrim(ISimAdapter& adapter)
    : Trim(adapter, "system.pitchtrim", "Pitch trim", DataId::flightmodel2_controls_elevator_trim)
{
}

// The handlers capture this, so they must be gone before the object is.
PitchTrim::~PitchTrim()
{
    for (unsigned handle : mHandles) {
        get_adapter().unregister_command(handle);
    }
}

void PitchTrim::set_trim_time_multipliers(float positive, float negative)
{
    mPositiveMultiplier = positive;
    mNegativeMultiplier = negative;
}

float PitchTrim::get_elec_trim_button_position() const
{
    return mButtonPosition;
}

void PitchTrim::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PitchTrim::on_enable()
{
    System::on_enable();
    ISimAdapter& sim = get_adapter();
    mBaseTrimTime = sim.get_float(DataId::aircraft_controls_acf_elev_trim_time);
    // Makes one handler per direction, 1 for up and -1 for down. It only watches the button and
    // lets the host go on with the command.
    const auto button = [this](float pressed) {
        return [this, pressed](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                mButtonPressed = pressed;
            } else if (phase == ISimAdapter::COMMAND_END) {
                mButtonPressed = 0.0f;
            }
            return ISimAdapter::COMMAND_CONTINUE_HOST;
        };
    };
    for (unsigned handle : mHandles) {
        sim.unregister_command(handle);
    }
    mHandles[0] = sim.on_command(CommandId::flight_controls_pitch_trim_up, button(1.0f));
    mHandles[1] = sim.on_command(CommandId::flight_controls_pitch_trim_down, button(-1.0f));
}

void PitchTrim::on_disable()
{
    System::on_disable();
    for (unsigned& handle : mHandles) {
        get_adapter().unregister_command(handle);
        handle = 0;
    }
}

void PitchTrim::update(float dt)
{
    System::update(dt);
    if (dt <= 0.0f) {
        return;
    }
    // The cap keeps step * 20 at 1 or below, so a long frame lands on the target without
    // overshoot. A dt of 0.02 covers 40 percent of the gap.
    const float step = std::min(dt, 0.05f);
    mButtonPosition += (mButtonPressed - mButtonPosition) * step * 20.0f;
    if (mPositiveMultiplier > 0.0f && mNegativeMultiplier > 0.0f) {
        ISimAdapter& sim = get_adapter();
        const bool negative = sim.get_float(DataId::flightmodel2_controls_elevator_trim) < 0.0f;
        // Scales the stored base, not the host's current value, so the factor does not build up
        // frame by frame: base 20 with a negative multiplier of 0.8 gives 16.
        sim.set_float(DataId::aircraft_controls_acf_elev_trim_time,
                      mBaseTrimTime * (negative ? mNegativeMultiplier : mPositiveMultiplier));
    }
}

} // namespace ZYR
