#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class Elevator;

// Fits or removes the elevator's control locks; no check of its movement.
class ElevatorLocksStation : public WalkAroundStation
{
public:
    ElevatorLocksStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                         unsigned height, Elevator& elevator);
    void populate_window(UI::TabWindow& window, unsigned tab) override;

private:
    Elevator& mElevator;
};

} // namespace ZYR
