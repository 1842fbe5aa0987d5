/*
 * Keeps one floating selector position, from which the chosen tanks are derived. next, prev and
 * set_selector_position only change that number and a time stamp; get_integer_position folds it
 * into a valid index into mPositions, and get_ratioprovider_value, get_message and update read the
 * list through it. update also feeds the host's tank switches, settles the number onto a whole
 * position and plays the click. Positions have to be pushed first; with none, the selector
 * supplies nothing.
 */
#include "fuel_oil_prop/CustomFuelSelector.h"

#include <cmath>
#include <cstdio>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

namespace {

constexpr int HOST_TANKS = 9;
constexpr unsigned COMMANDED_POSITIONS = 5;

bool host_tank(int tank)
{
    return tank >= 0 && tank < HOST_TANKS;
}

} // namespace

CustomFuelSelector::CustomFuelSelector(ISimAdapter& adapter, unsigned selector)
    : FuelSelector(adapter, selector)
    , mSelectorNumber(selector)
{
    const std::string n = std::to_string(selector);
    const std::string shown = std::to_string(selector + 1);
    add_command("tavermond/zyr/fuelselector/next_" + n, "Move the fuel selector #" + shown + " to the next position",
                command(CommandId::custom_fuel_selector_1_next, CommandId::custom_fuel_selector_2_next),
                [this] { next(); });
    // Both handlers come from one loop, so forward is captured by value: each keeps its own
    // direction after the loop ends.
    for (CommandId host : {CommandId::fuel_fuel_tank_selector_rgt_one, CommandId::fuel_fuel_tank_selector_lft_one}) {
        const bool forward = host == CommandId::fuel_fuel_tank_selector_rgt_one;
        mCommandHandles.push_back(adapter.on_command(host, [this, forward](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                forward ? next() : prev();
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
    }
    add_command("tavermond/zyr/fuelselector/prev_" + n,
                "Move the fuel selector #" + shown + " to the previous position",
                command(CommandId::custom_fuel_selector_1_previous, CommandId::custom_fuel_selector_2_previous),
                [this] { prev(); });
    add_command(
        "tavermond/zyr/fuelselector/shutoff_toggle_" + n, "Toggle the fuel shutoff #" + shown,
        command(CommandId::custom_fuel_selector_1_shutoff_toggle, CommandId::custom_fuel_selector_2_shutoff_toggle),
        [this] { mShutOff = !mShutOff; });
    add_command("tavermond/zyr/fuelselector/shutoff_on_" + n, "Close the fuel shutoff #" + shown,
                command(CommandId::custom_fuel_selector_1_shutoff_on, CommandId::custom_fuel_selector_2_shutoff_on),
                [this] { mShutOff = true; });
    add_command("tavermond/zyr/fuelselector/shutoff_off_" + n, "Open the fuel shutoff #" + shown,
                command(CommandId::custom_fuel_selector_1_shutoff_off, CommandId::custom_fuel_selector_2_shutoff_off),
                [this] { mShutOff = false; });
}

CustomFuelSelector::~CustomFuelSelector()
{
    // The handlers capture this, so they have to be gone before the object is.
    for (unsigned handle : mCommandHandles) {
        get_adapter().unregister_command(handle);
    }
}

CommandId CustomFuelSelector::command(CommandId first, CommandId other) const
{
    return mSelectorNumber == 0 ? first : other;
}

void CustomFuelSelector::add_command(const std::string& name, const std::string& description, CommandId id,
                                     std::function<void()> action)
{
    ISimAdapter& sim = get_adapter();
    sim.publish_command(name.c_str(), description.c_str(), id);
    mCommandHandles.push_back(sim.on_command(id, [action](ISimAdapter::CommandPhase phase) {
        // Acting on the begin phase alone makes a held button count as one press.
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            action();
        }
        return ISimAdapter::COMMAND_HANDLED;
    }));
}

std::string CustomFuelSelector::key(const char* suffix) const
{
    return "system.engine[" + std::to_string(get_engine_number()) + "]" + suffix;
}

void CustomFuelSelector::push_tank_index(int tank, const char* name)
{
    push_tank_indexes({tank}, name);
}

void CustomFuelSelector::push_tank_indexes(const std::vector<int>& tanks, const char* name)
{
    // Taken before the push, so the first position is 0. The command handler captures it, which
    // makes the order of the pushes the numbering of the commands.
    const unsigned index = static_cast<unsigned>(mPositions.size());
    mPositions.push_back({tanks, name != nullptr ? name : ""});
    if (index >= COMMANDED_POSITIONS) {
        // The host has set-position command numbers for five positions only.
        Log::log() << "Fuel selector #" << mSelectorNumber + 1 << ": position " << index + 1
                   << " has no set-position command" << std::endl;
        return;
    }
    // Relies on the position ids being consecutive: index 2 gives the id of position 0 plus 2.
    const CommandId first =
        static_cast<CommandId>(CommandId::custom_fuel_selector_1_position_0 + static_cast<int>(index));
    const CommandId other =
        static_cast<CommandId>(CommandId::custom_fuel_selector_2_position_0 + static_cast<int>(index));
    add_command(
        "tavermond/zyr/fuelselector/set_position_" + std::to_string(mSelectorNumber) + "_" + std::to_string(index),
        "Select fuel selector #" + std::to_string(mSelectorNumber + 1) + " position #" + std::to_string(index + 1),
        command(first, other), [this, index] { set_selector_position(static_cast<float>(index)); });
}

void CustomFuelSelector::set_selector_position(float position)
{
    if (mPositions.empty() || !std::isfinite(position)) {
        return;
    }
    // Stored unfolded, fraction included. The time stamp keeps update from settling the value for
    // half a second, so a caller that sets it repeatedly is not overridden between calls.
    mSelectorPosition = position;
    mLastSetTime = static_cast<float>(get_adapter().get_elapsed_time());
}

float CustomFuelSelector::get_selector_position() const
{
    return mSelectorPosition;
}

int CustomFuelSelector::get_integer_position() const
{
    const int n = static_cast<int>(mPositions.size());
    if (n == 0) {
        return 0;
    }
    // Rounding comes before the fold: with four positions 3.6 becomes 4 and then 0. The size limit
    // keeps the cast to int in range.
    const float rounded = std::round(mSelectorPosition);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e6f) {
        return 0;
    }
    int r = static_cast<int>(rounded) % n;
    // The remainder keeps the sign of the dividend, so with four positions -1 stays -1 and becomes
    // 3 here.
    if (r < 0) {
        r += n;
    }
    return r;
}

void CustomFuelSelector::next()
{
    // The number may leave the range here; readers fold it and update wraps it later. The step
    // time opens the five seconds in which get_message reports the change, which
    // set_selector_position does not do.
    mSelectorPosition += 1.0f;
    mLastStepTime = static_cast<float>(get_adapter().get_elapsed_time());
}

void CustomFuelSelector::prev()
{
    mSelectorPosition -= 1.0f;
    mLastStepTime = static_cast<float>(get_adapter().get_elapsed_time());
}

void CustomFuelSelector::set_shut_off(bool shut_off)
{
    mShutOff = shut_off;
}
bool CustomFuelSelector::get_shut_off() const
{
    return mShutOff;
}

void CustomFuelSelector::set_position(float x, float y, float z)
{
    mSoundX = x;
    mSoundY = y;
    mSoundZ = z;
    mSoundPositioned = true;
}

float CustomFuelSelector::get_ratioprovider_value() const
{
    if (mShutOff || mPositions.empty()) {
        return 0.0f;
    }
    // One listed tank with more than 0.01 in it is enough for full supply. Tank numbers outside 0
    // to 8 are skipped rather than passed to the host.
    for (int tank : mPositions[static_cast<std::size_t>(get_integer_position())].tanks) {
        if (host_tank(tank) && get_adapter().get_float(DataId::flightmodel_weight_m_fuel, tank) > 0.01f) {
            return 1.0f;
        }
    }
    return 0.0f;
}

void CustomFuelSelector::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const int index = get_integer_position();
    // Loading is tried once, on the first unpaused update, even if it fails. The sound is placed
    // only here, so set_position has to be called before that.
    if (!mClickLoaded) {
        mClickLoaded = true;
        mClickSound = PartSound::create(sim, "fuel_selector.wav", EQUALIZER_INTERNAL);
        if (mClickSound && mSoundPositioned && sim.get_sim_camera() != nullptr) {
            mClickSound->set_position(*sim.get_sim_camera(), mSoundX, mSoundY, mSoundZ);
            mClickSound->set_gain(0.1f);
            mClickSound->set_rolloff_factor(4.0f);
        }
    }
    const DataId selector = get_engine_number() == 0 ? DataId::fuel_selector_left : DataId::fuel_selector_right;
    sim.set_int(selector, mShutOff ? 0 : 4);
    // With the valve closed the tank switches keep their last values. Otherwise all nine are
    // cleared first, so that the tanks of the position just left drop out.
    if (!mShutOff) {
        for (int tank = 0; tank < HOST_TANKS; ++tank) {
            sim.set_int(DataId::cockpit2_fuel_fuel_tank_pump_on, tank, 0);
        }
        if (!mPositions.empty()) {
            for (int tank : mPositions[static_cast<std::size_t>(index)].tanks) {
                if (host_tank(tank)) {
                    sim.set_int(DataId::cockpit2_fuel_fuel_tank_pump_on, tank, 1);
                }
            }
        }
    }
    const float now = static_cast<float>(sim.get_elapsed_time());
    const float n = static_cast<float>(mPositions.size());
    // mLastSetTime starts at -1, so settling is allowed from time 0.
    if (now - 0.5f > mLastSetTime && n > 0.0f) {
        if (mSelectorPosition >= n) {
            mSelectorPosition = std::fmod(mSelectorPosition, n);
        }
        while (mSelectorPosition < 0.0f) {
            mSelectorPosition += n;
        }
        const float r = std::round(mSelectorPosition);
        if (std::fabs(mSelectorPosition - r) <= 1e-5f) {
            mSelectorPosition = static_cast<float>(get_integer_position());
        } else {
            // Closes a share of the gap each time: from 2.4 with dt 0.02 it moves 0.4 * 0.14 =
            // 0.056, to 2.344. The approach slows as the gap shrinks, so the test above snaps the
            // last bit.
            mSelectorPosition += (r - mSelectorPosition) * dt * 7.0f;
        }
    }
    // Rounded indexes are compared, so settling from 2.4 to 2 makes no sound.
    if (index != mPreviousIndex && mClickSound) {
        mClickSound->play(false);
    }
    if (mSoundPositioned && mClickSound) {
        mClickSound->update(dt);
    }
    mPreviousIndex = index;
}

void CustomFuelSelector::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

int CustomFuelSelector::get_message(char* buffer) const
{
    // Returns the number of characters written, or 0 for no message. The buffer needs room for 26
    // characters, the position's name and the terminator.
    if (mPositions.empty() || !(get_adapter().get_elapsed_time() < mLastStepTime + 5.0)) {
        return 0;
    }
    return std::sprintf(buffer, "Tank selector switched to %s",
                        mPositions[static_cast<std::size_t>(get_integer_position())].name.c_str());
}

int CustomFuelSelector::get_message_type() const
{
    return 1;
}

void CustomFuelSelector::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(key(".fuel.selector.position").c_str(), mSelectorPosition);
    receiver.set_bool(key(".fuel.shutoff").c_str(), mShutOff);
}

void CustomFuelSelector::load_state(const IDataProvider& provider)
{
    FiniteValues::load_float(provider, key(".fuel.selector.position"), mSelectorPosition);
    const std::string shutoff = key(".fuel.shutoff");
    if (provider.has_key(shutoff.c_str())) {
        mShutOff = provider.get_bool(shutoff.c_str());
    }
    // Takes the restored position as the previous one, so loading does not cause a click.
    mPreviousIndex = get_integer_position();
}

} // namespace ZYR
