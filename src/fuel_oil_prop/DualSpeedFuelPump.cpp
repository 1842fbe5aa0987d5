/*
 * Builds two speeds on the base pump's single switch by adding mHighSwitch. The base switch says
 * whether the pump is wanted, and the flag picks which flow and speed ratio it aims for, so low is
 * simply on without the flag. The flag can be set while the base switch is off, so the high
 * queries test both.
 */
#include "fuel_oil_prop/DualSpeedFuelPump.h"

#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

DualSpeedFuelPump::DualSpeedFuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                                     ISimAdapter& adapter)
    : FuelPump(engine, mixture, power, adapter, ELECTRIC_FUEL_PUMP)
{
    // OFF -> HI -> OFF, and LOW -> HI.
    mHighCommandHandle = adapter.on_command(engine == 0 ? CommandId::engine_fuelpump_toggle_hi_switch_1
                                                        : CommandId::engine_fuelpump_toggle_hi_switch_2,
                                            [this](ISimAdapter::CommandPhase phase) {
                                                if (phase == ISimAdapter::COMMAND_BEGIN) {
                                                    if (is_switch_on() && mHighSwitch) {
                                                        mHighSwitch = false;
                                                        set_switch(false);
                                                    } else {
                                                        mHighSwitch = true;
                                                        FuelPump::set_switch(true);
                                                    }
                                                }
                                                return ISimAdapter::COMMAND_HANDLED;
                                            });
}

DualSpeedFuelPump::~DualSpeedFuelPump()
{
    // The handler captures this, so it must not outlive the pump.
    get_adapter().unregister_command(mHighCommandHandle);
}

void DualSpeedFuelPump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void DualSpeedFuelPump::save_state(IDataReceiver& receiver) const
{
    FuelPump::save_state(receiver);
    if (*id() != '\0') {
        receiver.set_bool((std::string(id()) + ".highswitch").c_str(), mHighSwitch);
    }
}

void DualSpeedFuelPump::load_state(const IDataProvider& provider)
{
    FuelPump::load_state(provider);
    const std::string key = std::string(id()) + ".highswitch";
    if (provider.has_key(key.c_str())) {
        // A missing key leaves the flag as it was.
        mHighSwitch = provider.get_bool(key.c_str());
    }
}

void DualSpeedFuelPump::set_max_fuel_flow(float kgs)
{
    FuelPump::set_max_fuel_flow(kgs);
    mHighFlow = kgs;
    // One figure sets both flows: 0.05 gives 0.05 high and 0.04 low. It overwrites what set_flows
    // stored, so the later call wins.
    mLowFlow = kgs * 0.8f;
}

void DualSpeedFuelPump::set_flows(float low_kgs, float high_kgs)
{
    // The base takes the high flow as its maximum; the low flow is kept only here.
    FuelPump::set_max_fuel_flow(high_kgs);
    mLowFlow = low_kgs;
    mHighFlow = high_kgs;
}

float DualSpeedFuelPump::get_target_fuelflow() const
{
    // Tested before the speed choice: a failed or stopped pump aims for 0 whatever the flag says.
    if (is_failing() || !is_running()) {
        return 0.0f;
    }
    return mHighSwitch ? mHighFlow : mLowFlow;
}

float DualSpeedFuelPump::get_target_rpm_ratio() const
{
    if (is_failing() || !is_running()) {
        return 0.0f;
    }
    // These ratios are fixed and do not follow the figures given to set_flows.
    return mHighSwitch ? 1.0f : 0.95f;
}

void DualSpeedFuelPump::set_high_switch(bool on)
{
    mHighSwitch = on;
    // Switching high off leaves the base switch alone, so a running pump drops to low instead of
    // stopping.
    if (on) {
        FuelPump::set_switch(true);
    }
}

void DualSpeedFuelPump::set_low_switch(bool on)
{
    FuelPump::set_switch(on);
    // Off clears both, so switching low on again starts at low. On keeps the flag, so a pump at
    // high stays there.
    if (!on) {
        mHighSwitch = false;
    }
}

bool DualSpeedFuelPump::is_low_switch_on() const
{
    return is_switch_on();
}

bool DualSpeedFuelPump::is_high_switch_on() const
{
    return is_switch_on() && mHighSwitch;
}

bool DualSpeedFuelPump::is_low_on() const
{
    return is_on();
}

bool DualSpeedFuelPump::is_high_on() const
{
    return is_on() && mHighSwitch;
}

} // namespace ZYR
