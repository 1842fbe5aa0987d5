/*
 * Turns a guarded switch, the engine speed and a power ratio into two limits on the engine: the
 * ratio it may reach at all, and a combustion ratio that drops while the coil is on in a running
 * engine. Commands and direct calls both end in set_switch or set_cover, which move the other part
 * where needed. Nothing is updated per frame: ratios and messages are worked out from the current
 * state when asked for.
 */
#include "engine/BoosterCoil.h"

#include <cstdio>
#include <functional>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/Cylinders.h"
#include "engine/Starter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float COIL_RPM = 200.0f;

std::string switch_key(unsigned engine)
{
    return "systems.engine[" + std::to_string(engine) + "].boostercoil.switch";
}

} // namespace

BoosterCoil::BoosterCoil(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter,
                         const IRatioProvider& power)
    : mAdapter(adapter)
    , mCylinders(cylinders)
    , mStarter(starter)
    , mPower(power)
{
    adapter.publish_command("tavermond/engine/boostercoil_on", "Turn on the booster coil", CommandId::booster_coil_on);
    adapter.publish_command("tavermond/engine/boostercoil_off", "Turn off the booster coil",
                            CommandId::booster_coil_off);
    adapter.publish_command("tavermond/engine/boostercoil_toggle", "Toggle the booster coil",
                            CommandId::booster_coil_toggle);
    // Wraps an action so that it runs once, at the start of a command. Without the phase test a
    // held toggle would flip the switch again in later phases.
    auto on_begin = [](std::function<void()> action) {
        return [action](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                action();
            }
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    // The handlers capture this object, so the destructor has to unregister them before it goes.
    mOnHandle = adapter.on_command(CommandId::booster_coil_on, on_begin([this] { set_switch(true); }));
    // Off works through the cover: closing it drops the switch too, while set_switch(false) would
    // leave the cover open.
    mOffHandle = adapter.on_command(CommandId::booster_coil_off, on_begin([this] { set_cover(false); }));
    mToggleHandle = adapter.on_command(CommandId::booster_coil_toggle, on_begin([this] {
                                           if (mSwitchOn) {
                                               set_cover(false);
                                           } else {
                                               set_switch(true);
                                           }
                                       }));
}

BoosterCoil::~BoosterCoil()
{
    for (unsigned handle : {mOnHandle, mOffHandle, mToggleHandle}) {
        // A handle of 0 counts as no registration and is passed over.
        if (handle != 0) {
            mAdapter.unregister_command(handle);
        }
    }
}

void BoosterCoil::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void BoosterCoil::set_switch(bool on)
{
    mSwitchOn = on;
    if (on) {
        mCoverOpen = true;
    }
}

bool BoosterCoil::get_switch() const
{
    return mSwitchOn;
}

void BoosterCoil::set_cover(bool open)
{
    mCoverOpen = open;
    if (!open) {
        mSwitchOn = false;
    }
}

bool BoosterCoil::get_cover() const
{
    return mCoverOpen;
}

unsigned BoosterCoil::get_engine_number() const
{
    return mCylinders.get_engine_number();
}

bool BoosterCoil::turning() const
{
    // Strictly above: at exactly 200 rpm the engine still counts as not turning and needs the
    // coil.
    return mCylinders.get_rpm() > COIL_RPM;
}

bool BoosterCoil::powered() const
{
    return mPower.get_ratioprovider_value() > 0.0f;
}

bool BoosterCoil::is_bad_combustion() const
{
    // The switch first: off, it spares the engine's speed and the power.
    return mSwitchOn && turning() && powered();
}

float BoosterCoil::get_max_allowed_ratio() const
{
    // The coil's effect reverses at the speed limit. Below it, a live coil allows the full 1.0 and
    // anything else 0, so the engine cannot start; above it, a live coil cuts the limit to 0.6 and
    // a dead one leaves 1.0.
    if (turning()) {
        return mSwitchOn && powered() ? 0.6f : 1.0f;
    }
    return mSwitchOn && powered() ? 1.0f : 0.0f;
}

float BoosterCoil::get_ratioprovider_value() const
{
    return is_bad_combustion() ? 0.4f : 1.0f;
}

int BoosterCoil::get_message(char* buffer) const
{
    if (is_bad_combustion()) {
        return std::sprintf(buffer, "Turn off the booster coil switch to improve combustion.");
    }
    // The power is not looked at here, so the hint also shows when the coil has no supply.
    if (mStarter.is_running() && !mSwitchOn) {
        return std::sprintf(buffer, "Turn the booster coil switch on to allow start.");
    }
    return 0;
}

int BoosterCoil::get_message_type() const
{
    return 3;
}

void BoosterCoil::save_state(IDataReceiver& receiver) const
{
    receiver.set_bool(switch_key(get_engine_number()).c_str(), mSwitchOn);
}

void BoosterCoil::load_state(const IDataProvider& provider)
{
    const std::string key = switch_key(get_engine_number());
    // Without a saved key the switch stays as it is.
    if (provider.has_key(key.c_str())) {
        mSwitchOn = provider.get_bool(key.c_str());
    }
}

} // namespace ZYR
