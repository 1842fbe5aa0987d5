/*
 * Moves an intake vane between 0 and 1 towards a switch and writes the scaled position to the
 * host. The command handler, toggle() and set_switch() change nothing but the switch; update()
 * alone moves the vane, so a switch thrown while paused or unpowered takes effect once update()
 * runs with power again.
 */
#include "engine/InertialSeparator.h"

#include <cstdio>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

InertialSeparator::InertialSeparator(ISimAdapter& adapter, const IRatioProvider& power, unsigned engine_number)
    : mAdapter(adapter)
    , mPower(power)
    , mEngineNumber(engine_number)
{
    // Only single-engine turboprops have one, so only the first engine has a command id.
    if (engine_number != 0) {
        Log::log() << "No toggle command for the inertial separator of engine " << engine_number + 1 << std::endl;
        // The handle stays 0 here, which tells the destructor that there is nothing to unregister.
        return;
    }
    char name[96];
    char description[96];
    std::snprintf(name, sizeof name, "tavermond/zyr/inertial_separator_%u/toggle", engine_number);
    std::snprintf(description, sizeof description, "Toggle inertial separator switch #%u", engine_number + 1);
    adapter.publish_command(name, description, CommandId::inertial_separator_toggle);
    mCommandHandle = adapter.on_command(CommandId::inertial_separator_toggle, [this](ISimAdapter::CommandPhase phase) {
        // Acting on the begin phase alone makes a held command flip the switch once.
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            toggle();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

InertialSeparator::~InertialSeparator()
{
    // The handler captures this, so it must be gone before the object is.
    if (mCommandHandle != 0) {
        mAdapter.unregister_command(mCommandHandle);
    }
}

void InertialSeparator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void InertialSeparator::set_max_impact_ratio(float ratio)
{
    mMaxImpactRatio = ratio;
}

void InertialSeparator::set_activation_duration_s(float seconds)
{
    mActivationDurationS = seconds;
}

bool InertialSeparator::get_switch() const
{
    return mSwitchOn;
}

void InertialSeparator::set_switch(bool on)
{
    mSwitchOn = on;
}

void InertialSeparator::toggle()
{
    mSwitchOn = !mSwitchOn;
}

unsigned InertialSeparator::get_engine_number() const
{
    return mEngineNumber;
}

float InertialSeparator::get_position() const
{
    return mPosition;
}

void InertialSeparator::update(float dt)
{
    // The negated comparison makes a NaN supply count as no power; the vane then stays where it
    // is.
    if (mAdapter.is_sim_paused() || !(mPower.get_ratioprovider_value() > 0.0f)) {
        return;
    }
    // A zero travel time moves the vane at once.
    const float step = mActivationDurationS > 0.0f ? dt / mActivationDurationS : 1.0f;
    // With a duration of 2 s and a dt of 0.1 s the step is 0.05, so a full travel takes about 20
    // powered frames.
    if (mSwitchOn && mPosition < 1.0f) {
        mPosition += step;
    } else if (!mSwitchOn && mPosition > 0.0f) {
        mPosition -= step;
    }
    // The last step may overshoot either end and is cut back here; a position that is not finite
    // restarts at 0.
    mPosition = Helpers::limit_between(FiniteValues::or_fallback(mPosition, 0.0f), 0.0f, 1.0f);
    mAdapter.set_float(DataId::cockpit2_ice_anti_ice_engine_air, static_cast<int>(mEngineNumber),
                       FiniteValues::or_fallback(mPosition * mMaxImpactRatio, 0.0f));
}

} // namespace ZYR
