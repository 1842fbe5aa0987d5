#pragma once
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class IActivationController;
class Tire;

// Shows a tyre's wear and fits or removes its chocks; a rule may leave it out
// of the walk-around.
class TireStation : public WalkAroundStation
{
public:
    TireStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                Tire& tire);
    // Not owned; the station is enabled only while it is active.
    void set_activation_controller(const IActivationController& controller);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    bool is_enabled() const override;
    void start_action() override;

private:
    Tire& mTire;
    const IActivationController* mController = nullptr;
};

} // namespace ZYR
