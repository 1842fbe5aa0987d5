/*
 * Raises a tip while the engine and the fuel pump run together: update() samples both, and
 * get_message() reports that last sample until the next one.
 */
#include "fuel_oil_prop/FuelPumpOnTip.h"

#include <cstdio>

#include "engine/Cylinders.h"
#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

FuelPumpOnTip::FuelPumpOnTip(const Cylinders& cylinders, const FuelPump& pump)
    : mCylinders(cylinders)
    , mPump(pump)
{
}

FuelPumpOnTip::~FuelPumpOnTip() = default;

void FuelPumpOnTip::update(float)
{
    mActive = mCylinders.is_running() && mPump.is_running();
}

int FuelPumpOnTip::get_message(char* buffer) const
{
    if (!mActive) {
        return 0;
    }
    // The caller's buffer must hold the whole text and its terminator.
    return std::sprintf(buffer,
                        "Do not turn on the electric fuel pump when the engine is running or the fuel will "
                        "flood the cylinders.");
}

int FuelPumpOnTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
