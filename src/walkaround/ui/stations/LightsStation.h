#pragma once
#include <vector>

#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class Battery;
class Light;

// The lights check: the battery and its lights are switched together.
class LightsStation : public WalkAroundStation
{
public:
    LightsStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                  Battery& battery);
    void add_light(Light& light);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    void start_action() override;

private:
    Battery& mBattery;
    std::vector<Light*> mLights;
};

} // namespace ZYR
