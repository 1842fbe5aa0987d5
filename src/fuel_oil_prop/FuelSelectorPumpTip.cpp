/*
 * Watches the tank selector in flight and starts a 20 second tip when it moves while the engine
 * turns and the fuel pump is off. The constructor collects the cylinders and pump through the
 * visitor calls, update() compares positions and runs the timer, and get_message() depends on that
 * timer alone.
 */
#include "fuel_oil_prop/FuelSelectorPumpTip.h"

#include <cstdio>

#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelSelectorPumpTip::FuelSelectorPumpTip(const ISimAdapter& adapter, EngineConfiguration& engine,
                                         const FuelSelector& selector)
    : mSim(adapter)
    , mSelector(selector)
{
    engine.accept(*this);
}

FuelSelectorPumpTip::~FuelSelectorPumpTip() = default;

void FuelSelectorPumpTip::visit(Cylinders& cylinders)
{
    mCylinders = &cylinders;
}

void FuelSelectorPumpTip::visit(FuelPump& pump)
{
    mFuelPump = &pump;
}

void FuelSelectorPumpTip::update(float dt)
{
    const float p = mSelector.get_selector_position();
    // The first update only records the position, so the starting value does not count as a
    // switch.
    if (mLastPosition <= -100.0f) {
        mLastPosition = p;
        return;
    }
    if (mSim.get_int(DataId::flightmodel_failures_onground_any) == 0 && mCylinders != nullptr &&
        mCylinders->get_rpm() > 500.0f && !Helpers::float_eq(p, mLastPosition) && mFuelPump != nullptr &&
        !mFuelPump->is_running()) {
        // Another switch restarts the full time; turning the pump on later does not end the tip.
        mTipTimeLeft = 20.0f;
    } else if (mTipTimeLeft > 0.0f) {
        mTipTimeLeft -= dt;
    }
    // Recorded on the ground too, so a switch made there raises no tip after take-off.
    mLastPosition = p;
}

int FuelSelectorPumpTip::get_message(char* buffer) const
{
    if (!(mTipTimeLeft > 0.0f)) {
        return 0;
    }
    return std::sprintf(buffer,
                        "Turn on the fuel pump before you switch tank. Then, monitor the fuel pressure before "
                        "switching the pump off.");
}

int FuelSelectorPumpTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
