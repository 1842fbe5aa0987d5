/*
 * Declares a station that works on one nacelle cover owned elsewhere.
 */
#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class NacellesCover;

// Fits or removes an engine's nacelle cover.
class NacellesCoverStation : public WalkAroundStation
{
public:
    NacellesCoverStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                         unsigned height, NacellesCover& nacellesCover);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    void start_action() override;

private:
    // Bound in the constructor and never rebound, so the cover must live at least as long as the
    // station.
    NacellesCover& mNacellesCover;
};

} // namespace ZYR
