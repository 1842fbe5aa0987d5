/*
 * Each update sends the maximum-brake toggle while the parking brake ratio reads below 1.0, and
 * the step ends at the first reading of 1.0 or more, so a brake already set gets no command.
 */
#include "engine_models/ParkingBrakeAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

ParkingBrakeAutomaticAction::ParkingBrakeAutomaticAction(ISimAdapter& adapter)
    : mSim(adapter)
{
}

ParkingBrakeAutomaticAction::~ParkingBrakeAutomaticAction() = default;

void ParkingBrakeAutomaticAction::update_action(float)
{
    if (mSim.get_float(DataId::cockpit2_controls_parking_brake_ratio) < 1.0f)
        mSim.command_once(CommandId::flight_controls_brakes_toggle_max);
    else
        end();
}

} // namespace ZYR
