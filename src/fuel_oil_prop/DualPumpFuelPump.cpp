/*
 * Keeps a three-way switch and a latch that decide which of two pumps counts as running. Command
 * handlers and setters record the switch, the reset button and, on a move to MAIN, the latch;
 * update turns these into the base class's on/off switch and the main and auxiliary flags. The
 * flags therefore change at the next unpaused update, not at the moment the switch moves.
 */
#include "fuel_oil_prop/DualPumpFuelPump.h"

#include <string>

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

const DualPumpFuelPump* DualPumpFuelPump::mCommandsOwner = nullptr;

DualPumpFuelPump::DualPumpFuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                                   ISimAdapter& adapter)
    : FuelPump(engine, mixture, power, adapter, ELECTRIC_FUEL_PUMP)
    , mPower(power)
{
    // A later pump returns with its handles at 0 and is worked through the setters alone.
    if (mCommandsOwner != nullptr) {
        Log::log() << "Warning: " << name()
                   << ": the auxiliary fuel pump commands already belong to another pump; this one takes none"
                   << std::endl;
        return;
    }
    mCommandsOwner = this;
    adapter.publish_command(Helpers::format("tavermond/zyr/engine/reset_aux_fuel_pump[%u]", engine).c_str(),
                            Helpers::format("Reset auxiliary fuel pump #%u", engine + 1).c_str(),
                            CommandId::aux_fuel_pump_reset);
    adapter.publish_command(Helpers::format("tavermond/zyr/engine/aux_fuel_pump_toggle[%u]", engine).c_str(),
                            Helpers::format("Toggle auxiliary fuel pump #%u", engine + 1).c_str(),
                            CommandId::aux_fuel_pump_toggle);
    mResetCommandHandle = adapter.on_command(CommandId::aux_fuel_pump_reset, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            // Records that the button is down, not that it was pressed; update samples it, so the
            // latch clears only if an update runs during the press.
            mAuxResetPress = true;
        } else if (phase == ISimAdapter::COMMAND_END) {
            mAuxResetPress = false;
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    // Hold to run: AUX while held, OFF on release.
    mAuxCommandHandle = adapter.on_command(CommandId::aux_fuel_pump_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            mSwitchPosition = AUX;
        } else if (phase == ISimAdapter::COMMAND_END) {
            mSwitchPosition = OFF;
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

DualPumpFuelPump::~DualPumpFuelPump()
{
    get_adapter().unregister_command(mResetCommandHandle);
    get_adapter().unregister_command(mAuxCommandHandle);
    // Frees the commands for a pump built later; a pump that does not own them must not clear
    // another's claim.
    if (mCommandsOwner == this) {
        mCommandsOwner = nullptr;
    }
}

void DualPumpFuelPump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void DualPumpFuelPump::update(float dt)
{
    FuelPump::update(dt);
    if (get_adapter().is_sim_paused()) {
        return;
    }
    // Latches anew on each unpaused update at OFF or without power, so a reset pressed then does
    // nothing; it has to be held with the switch on and power present. The negated test counts NaN
    // as no power.
    if (mSwitchPosition == OFF || !(mPower.get_ratioprovider_value() > 0.0f)) {
        mAuxLatched = true;
    } else if (mAuxLatched && mAuxResetPress) {
        mAuxLatched = false;
    }
    // Calls the base directly: the override in this class would turn AUX into MAIN.
    FuelPump::set_switch(mSwitchPosition == MAIN || mSwitchPosition == AUX);
    const bool running = is_running();
    // At most one flag is set. MAIN with the latch gives auxiliary, MAIN after a reset gives main,
    // and AUX gives auxiliary either way.
    mMainOn = running && mSwitchPosition == MAIN && !mAuxLatched;
    mAuxOn = running && (mSwitchPosition == AUX || mAuxLatched);
}

void DualPumpFuelPump::save_state(IDataReceiver& receiver) const
{
    FuelPump::save_state(receiver);
    if (*id() != '\0') {
        receiver.set_int((std::string(id()) + ".dual").c_str(), static_cast<int>(mSwitchPosition));
    }
}

void DualPumpFuelPump::load_state(const IDataProvider& provider)
{
    FuelPump::load_state(provider);
    const std::string key = std::string(id()) + ".dual";
    if (provider.has_number(key.c_str())) {
        const int stored = provider.get_int(key.c_str());
        // The sign is checked before the cast, since -1 as unsigned would be huge and clamp to
        // AUX. A stored 7 becomes AUX.
        mSwitchPosition = stored < 0 ? MAIN : clamped(static_cast<unsigned>(stored));
    }
}

void DualPumpFuelPump::set_switch(bool on)
{
    mSwitchPosition = on ? MAIN : OFF;
}

void DualPumpFuelPump::set_switch_position(unsigned position)
{
    // Latches only on a change to MAIN, so setting MAIN again does not undo a reset.
    if (mSwitchPosition != MAIN && position == MAIN) {
        mAuxLatched = true;
    }
    mSwitchPosition = clamped(position);
}

unsigned DualPumpFuelPump::clamped(unsigned position)
{
    return position > AUX ? AUX : position;
}

unsigned DualPumpFuelPump::get_switch_position() const
{
    return mSwitchPosition;
}

bool DualPumpFuelPump::is_main_on() const
{
    return mMainOn;
}

bool DualPumpFuelPump::is_aux_on() const
{
    return mAuxOn;
}

bool DualPumpFuelPump::get_aux_reset_press() const
{
    return mAuxResetPress;
}

bool DualPumpFuelPump::has_commands() const
{
    return mCommandsOwner == this;
}

} // namespace ZYR
