#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class OilSystem;

// Shows the oil quantity and colour on a bar notched in quarts or US gallons.
class OilStation : public WalkAroundStation
{
public:
    OilStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
               OilSystem& oilSystem);
    void use_quarts(bool quarts);
    void populate_window(UI::TabWindow& window, unsigned tab) override;

private:
    OilSystem& mOilSystem;
    bool mQuarts = true;
};

} // namespace ZYR
