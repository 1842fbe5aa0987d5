#pragma once
#include "airframe/Elevator.h"
#include "walkaround/ui/stations/CheckMovementStation.h"

namespace ZYR {

// Sweeps the elevator while its button or the action command is held, and
// fits or removes its locks when it has them.
class ElevatorStation : public CheckMovementStation<Elevator>
{
public:
    ElevatorStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                    Elevator& elevator);
    ElevatorStation(const IPosition3D& pose, unsigned width, unsigned height, Elevator& elevator);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
};

} // namespace ZYR
