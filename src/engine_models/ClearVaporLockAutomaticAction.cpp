/*
 * Clears a vapour lock by commanding the fuel pump on, counting host time, then commanding it off.
 * mStartTime carries the state between frames: negative means the pump has not been started.
 */
#include "engine_models/ClearVaporLockAutomaticAction.h"

#include <cstdio>

#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
constexpr double CLEARING_TIME_S = 30.0;
} // namespace

ClearVaporLockAutomaticAction::ClearVaporLockAutomaticAction(ISimAdapter& adapter, const FuelSystem& fuel_system)
    : mSim(adapter)
    , mFuelSystem(fuel_system)
{
}

ClearVaporLockAutomaticAction::~ClearVaporLockAutomaticAction() = default;

void ClearVaporLockAutomaticAction::update_action(float)
{
    const bool first_engine = mFuelSystem.get_engine_number() == 0;
    if (mStartTime < 0.0 && mFuelSystem.get_fuel_density_ratio() < 1.0f) {
        mSim.command_once(first_engine ? CommandId::fuel_fuel_pump_1_on : CommandId::fuel_fuel_pump_2_on);
        mStartTime = mSim.get_elapsed_time();
    }
    if (mStartTime < 0.0)
        return;
    // Started at 100 and now at 112.4, 17.6 seconds are left and the text says 18.
    const double passed = mSim.get_elapsed_time() - mStartTime;
    char text[64];
    std::snprintf(text, sizeof text, "Clearing the vapor lock: %.0f seconds remaining", CLEARING_TIME_S - passed);
    // set_message() copies the text, so the local buffer may go out of scope.
    set_message(text);
    if (passed >= CLEARING_TIME_S) {
        mSim.command_once(first_engine ? CommandId::fuel_fuel_pump_1_off : CommandId::fuel_fuel_pump_2_off);
        // Ready for another run, with no old countdown left to show during it.
        mStartTime = -1.0;
        set_message(nullptr);
        end();
    }
}

} // namespace ZYR
