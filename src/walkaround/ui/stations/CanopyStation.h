/*
 * Declares a walk-around stop that acts on one canopy through its tab.
 */
#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class Canopy;

// Fits or removes the canopy cover.
class CanopyStation : public WalkAroundStation
{
public:
    CanopyStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                  Canopy& canopy);
    void populate_window(UI::TabWindow& window, unsigned tab) override;

private:
    // Not owned; the canopy must outlive the station.
    Canopy& mCanopy;
};

} // namespace ZYR
