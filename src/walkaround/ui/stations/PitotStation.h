#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class PitotSystem;

// Shows the probe's temperature and fits or removes its cover.
class PitotStation : public WalkAroundStation
{
public:
    PitotStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                 PitotSystem& pitotSystem);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    void start_action() override;

private:
    PitotSystem& mPitotSystem;
};

} // namespace ZYR
