#pragma once
#include "airframe/Aileron.h"
#include "walkaround/ui/stations/CheckMovementStation.h"

namespace ZYR {

// Sweeps the aileron while its button or the action command is held.
class AileronStation : public CheckMovementStation<Aileron>
{
public:
    AileronStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                   Aileron& aileron);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
};

} // namespace ZYR
