#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class Flaps;

// Runs the flaps while its button or the action command is held.
class FlapsStation : public WalkAroundStation
{
public:
    FlapsStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                 Flaps& flaps);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    void start_walkaround() const override;
    void end_walkaround() const override;
    void enter_station() const override;
    void exit_station() const override;
    void start_action() override;
    void end_action() override;

private:
    Flaps& mFlaps;
};

} // namespace ZYR
