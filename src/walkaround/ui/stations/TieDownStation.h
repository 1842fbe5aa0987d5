#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class TieDown;

// Ties the aircraft down or frees it.
class TieDownStation : public WalkAroundStation
{
public:
    TieDownStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                   TieDown& tieDown);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    void start_action() override;

private:
    TieDown& mTieDown;
};

} // namespace ZYR
