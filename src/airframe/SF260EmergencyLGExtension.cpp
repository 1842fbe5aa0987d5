/*
 * Models a covered hand crank that yields a gear movement step per frame. Two commands change the
 * wanted state, and update moves the cover, stowage and turn towards it, leaving the step and the
 * running flag for get_value_diff and is_running. The cover must be fully off before the handle
 * reacts, and the handle fully unstowed before a turn runs.
 */
#include "airframe/SF260EmergencyLGExtension.h"

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SF260EmergencyLGExtension::SF260EmergencyLGExtension(ISimAdapter& adapter, const IRatioProvider& gear_ratio)
    : mSimAdapter(adapter)
    , mGearRatio(gear_ratio)
{
    adapter.publish_command("tavermond/zyr/landinggear/sf260/toggle_emergency_handle_cover",
                            "Toggle the emergency landing gear extension handle cover",
                            CommandId::sf260_emergency_gear_handle_cover);
    adapter.publish_command("tavermond/zyr/landinggear/sf260/rotate_emergency_handle",
                            "Unstow, rotate and then stow the emergency landing gear extension handle",
                            CommandId::sf260_emergency_gear_handle);
    mHandles[0] =
        adapter.on_command(CommandId::sf260_emergency_gear_handle_cover, [this](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                mCoverRemoved = !mCoverRemoved;
            }
            return ISimAdapter::COMMAND_HANDLED;
        });
    mHandles[1] = adapter.on_command(CommandId::sf260_emergency_gear_handle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            act_over_handle();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

SF260EmergencyLGExtension::~SF260EmergencyLGExtension()
{
    // The handlers capture this and must not outlive the object.
    for (unsigned handle : mHandles) {
        mSimAdapter.unregister_command(handle);
    }
}

void SF260EmergencyLGExtension::act_over_handle()
{
    if (mCoverRemovedRatio < 1.0f) {
        return;
    }
    // Each press does one thing: unstow, then a turn while the gear ratio is below 1, then stow. A
    // press during a turn is ignored.
    if (mHandleStowed) {
        mHandleStowed = false;
    } else if (mGearRatio.get_ratioprovider_value() < 1.0f) {
        if (mTurnRemaining <= 0.0f) {
            mTurnRemaining = 1.0f;
        }
    } else {
        mHandleStowed = true;
    }
}

float SF260EmergencyLGExtension::get_handle_cover_removed_ratio() const
{
    return mCoverRemovedRatio;
}
float SF260EmergencyLGExtension::get_handle_stowage_ratio() const
{
    return mStowageRatio;
}
float SF260EmergencyLGExtension::get_handle_rotation_angle() const
{
    // Counts down from 360 to 0 degrees; a quarter turn left gives 90.
    return mTurnRemaining * 360.0f;
}

void SF260EmergencyLGExtension::update(float dt)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    if (mCoverRemoved) {
        if (mCoverRemovedRatio < 1.0f) {
            mCoverRemovedRatio += dt;
        }
    } else if (mCoverRemovedRatio > 0.0f) {
        mCoverRemovedRatio -= dt;
        // Putting the cover back also stows the handle.
        mHandleStowed = true;
    }
    mCoverRemovedRatio = Helpers::limit_between(mCoverRemovedRatio, 0.0f, 1.0f);
    // Cleared before the early returns, so that a stowed or moving handle does not repeat the last
    // step.
    mValueDiff = 0.0f;
    mRunning = false;
    if (mHandleStowed) {
        if (mStowageRatio < 1.0f) {
            mStowageRatio += 2.0f * dt;
        }
        return;
    }
    if (mStowageRatio > 0.0f) {
        mStowageRatio -= 2.0f * dt;
    }
    if (mStowageRatio > 0.0f) {
        return;
    }
    if (mTurnRemaining > 0.0f) {
        mTurnRemaining -= dt;
        // A turn lasts about a second, so with mSecondsPerTurn at 20 it adds about 0.05 in all.
        mValueDiff = mSecondsPerTurn > 0.0f ? dt / mSecondsPerTurn : 0.0f;
        mRunning = true;
    } else {
        mTurnRemaining = 0.0f;
    }
}

void SF260EmergencyLGExtension::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// The argument is ignored: the step comes from the last update, and reading it twice gives the
// same value.
double SF260EmergencyLGExtension::get_value_diff(float) const
{
    return mValueDiff;
}

bool SF260EmergencyLGExtension::is_running() const
{
    return mRunning;
}

} // namespace ZYR
