#pragma once
#include "airframe/Rudder.h"
#include "walkaround/ui/stations/CheckMovementStation.h"

namespace ZYR {

// Sweeps the rudder while its button or the action command is held.
class RudderStation : public CheckMovementStation<Rudder>
{
public:
    RudderStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                  Rudder& rudder);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
};

} // namespace ZYR
