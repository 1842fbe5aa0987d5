/*
 * Runs the flaps for as long as a direction is held, and caps the host's deployment at the lowest
 * of the added limits. A switch command or a dragged switch begins the host's own flap command;
 * the handlers on that command set mDirection, which update() turns into switch movement and a
 * tracked ratio. That ratio follows what was asked for, and the host's value is written only when
 * a limit lies below it. A host command begun here must also be ended here, at the latest in the
 * destructor.
 */
#include "airframe/ContinuousModeFlaps.h"

#include <algorithm>

#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const DataId kDeploy = DataId::flightmodel2_controls_flap_handle_deploy_ratio;
const double kDragHoldS = 0.2;

} // namespace

ContinuousModeFlaps::ContinuousModeFlaps(ISimAdapter& adapter, const IRatioProvider& power, float travel_time_s)
    : Flaps(adapter, power)
    , mTravelTime(travel_time_s)
{
    mHoldHandleWithoutPower = true;
    // Follows the host's own flap commands, whoever begins them, so a key press, the switch and a
    // drag all end up in mDirection. The phase is passed on to the host, which still moves its
    // handle.
    const auto host = [this](float direction) {
        return [this, direction](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                mDirection = direction;
            } else if (phase == ISimAdapter::COMMAND_END) {
                mDirection = 0.0f;
            }
            return ISimAdapter::COMMAND_CONTINUE_HOST;
        };
    };
    mHandles[0] = adapter.on_command(CommandId::flight_controls_flaps_up, host(-1.0f));
    mHandles[1] = adapter.on_command(CommandId::flight_controls_flaps_down, host(1.0f));
    adapter.publish_command("tavermond/zyr/controls/flaps_up_continuous",
                            "Set flaps up command (continuous mode flaps)", CommandId::continuous_flaps_up);
    adapter.publish_command("tavermond/zyr/controls/flaps_neutral", "Set flaps neutral command (continuous mode flaps)",
                            CommandId::continuous_flaps_neutral);
    adapter.publish_command("tavermond/zyr/controls/flaps_down_continuous",
                            "Set flaps down command (continuous mode flaps)", CommandId::continuous_flaps_down);
    // The switch commands begin a host command and leave it begun when their own phase ends; the
    // neutral command releases it. The count records how many ends are still owed.
    const auto hold = [this](float direction, CommandId command) {
        return [this, direction, command](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                mDirection = direction;
                get_adapter().start_command(command);
                ++mSwitchHolds[switch_hold_index(command)];
            }
            return ISimAdapter::COMMAND_CONTINUE_HOST;
        };
    };
    mHandles[2] = adapter.on_command(CommandId::continuous_flaps_up, hold(-1.0f, CommandId::flight_controls_flaps_up));
    mHandles[3] =
        adapter.on_command(CommandId::continuous_flaps_down, hold(1.0f, CommandId::flight_controls_flaps_down));
    mHandles[4] = adapter.on_command(CommandId::continuous_flaps_neutral, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mDirection = 0.0f;
            // Releases one hold in both directions, since neutral does not know which side the
            // switch came from. The count stops at zero, so the destructor's loop never starts
            // from a negative number.
            for (CommandId command : {CommandId::flight_controls_flaps_up, CommandId::flight_controls_flaps_down}) {
                get_adapter().end_command(command);
                int& holds = mSwitchHolds[switch_hold_index(command)];
                holds = holds > 0 ? holds - 1 : 0;
            }
        }
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    });
}

ContinuousModeFlaps::~ContinuousModeFlaps()
{
    ISimAdapter& sim = get_adapter();
    // The handlers capture this, so they go first; the ends sent below then cannot call back into
    // an object being destroyed.
    for (unsigned handle : mHandles) {
        sim.unregister_command(handle);
    }
    // The host keeps a begun command held until its end, long after the plug-in is gone: the
    // flaps would run on to their stop.
    if (mDragCommand != COMMANDID_NONE) {
        sim.end_command(mDragCommand);
    }
    for (CommandId command : {CommandId::flight_controls_flaps_up, CommandId::flight_controls_flaps_down}) {
        for (int holds = mSwitchHolds[switch_hold_index(command)]; holds > 0; --holds) {
            sim.end_command(command);
        }
    }
}

std::size_t ContinuousModeFlaps::switch_hold_index(CommandId command)
{
    return command == CommandId::flight_controls_flaps_up ? 0 : 1;
}

void ContinuousModeFlaps::add_maxvalue_ratioprovider(const IRatioProvider& limit)
{
    // Keeps the address, so the limit must outlive this object or at least its last update().
    mLimits.push_back(&limit);
}
float ContinuousModeFlaps::get_switch_position() const
{
    return mSwitchPosition;
}

void ContinuousModeFlaps::set_switch_position(float position)
{
    // A position near the centre starts nothing and does not refresh the drag time, so a drag let
    // go runs out in update().
    if (position >= -0.01f && position <= 0.01f) {
        return;
    }
    const CommandId command =
        position < 0.0f ? CommandId::flight_controls_flaps_up : CommandId::flight_controls_flaps_down;
    ISimAdapter& sim = get_adapter();
    // The old command ends before the new one begins: its end sets mDirection to 0, and in the
    // other order that would wipe out the new direction. Repeated calls on the same side leave the
    // command begun.
    if (command != mDragCommand) {
        if (mDragCommand != COMMANDID_NONE) {
            sim.end_command(mDragCommand);
        }
        sim.start_command(command);
        mDragCommand = command;
    }
    // Each call extends the hold. With a last call at 10.0 s, update() ends the command on the
    // first frame past 10.2 s.
    mDragTime = sim.get_elapsed_time();
}

void ContinuousModeFlaps::accept(ISystemVisitor& visitor)
{
    Flaps::accept(visitor);
    visitor.visit(*this);
}

void ContinuousModeFlaps::update(float dt)
{
    Flaps::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    // Covers three quarters of the remaining way per frame, whatever dt is: from 0 towards 1 it
    // goes 0.75, 0.9375 and so on.
    mSwitchPosition += (mDirection - mSwitchPosition) * 0.75f;
    if (mDragCommand != COMMANDID_NONE && sim.get_elapsed_time() - kDragHoldS > mDragTime) {
        mDragTime = -1.0;
        sim.end_command(mDragCommand);
        mDragCommand = COMMANDID_NONE;
    }
    // A value of -1 means not yet known; the host's present deployment is then the starting point.
    if (mContinuousRatio <= -1.0f) {
        mContinuousRatio = sim.get_float(kDeploy);
    }
    if (powered()) {
        // Without a travel time the flaps jump to their end.
        const float step = mTravelTime > 0.0f ? dt / mTravelTime : 1.0f;
        if (mDirection <= -1.0f) {
            mContinuousRatio = std::max(0.0f, mContinuousRatio - step);
        } else if (mDirection >= 1.0f) {
            mContinuousRatio = std::min(1.0f, mContinuousRatio + step);
        }
    }
    if (is_in_walkaround() || mLimits.empty()) {
        return;
    }
    // The tracked ratio itself is not lowered. With 0.8 asked for and a limit of 0.5 the host gets
    // 0.5, and once the limit rises to 0.7 it gets 0.7 without a new command.
    float limited = mContinuousRatio;
    for (const IRatioProvider* limit : mLimits) {
        limited = std::min(limited, limit->get_ratioprovider_value());
    }
    if (!Helpers::float_eq(limited, mContinuousRatio)) {
        sim.set_float(kDeploy, limited);
    }
}

void ContinuousModeFlaps::load_state(const IDataProvider& provider)
{
    Flaps::load_state(provider);
    // Makes the next unpaused update() take the ratio from the host again instead of going on from
    // the value before the load.
    mContinuousRatio = -1.0f;
}

} // namespace ZYR
