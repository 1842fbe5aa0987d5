#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class Dirt;

// Shows how dirty the aircraft is and cleans it.
class CleaningStation : public WalkAroundStation
{
public:
    CleaningStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                    Dirt& dirt);
    void populate_window(UI::TabWindow& window, unsigned tab) override;

private:
    Dirt& mDirt;
};

} // namespace ZYR
