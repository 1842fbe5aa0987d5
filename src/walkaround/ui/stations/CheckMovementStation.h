#pragma once
#include "ui/TabWindow.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

// A station that sweeps a control surface while its check button or the
// action command is held; the surface knows the walk-around is on.
template <typename Surface>
class CheckMovementStation : public WalkAroundStation
{
public:
    void start_walkaround() const override { mSurface.start_walkaround(); }
    void end_walkaround() const override { mSurface.end_walkaround(); }
    void start_action() override { mSurface.set_check_movement(true); }
    void end_action() override { mSurface.set_check_movement(false); }

protected:
    static constexpr int CHECK_BUTTON_WIDTH = 215;

    CheckMovementStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width,
                         unsigned height, Surface& surface)
        : WalkAroundStation(x, y, z, heading, pitch, roll, width, height)
        , mSurface(surface)
    {
    }
    CheckMovementStation(const IPosition3D& pose, unsigned width, unsigned height, Surface& surface)
        : WalkAroundStation(pose, width, height)
        , mSurface(surface)
    {
    }
    void add_check_button(UI::TabWindow& window, unsigned tab, const char* caption, int x)
    {
        make_hold_button(*add_button(window, tab, caption, x, 0, CHECK_BUTTON_WIDTH));
    }

    Surface& mSurface;
};

} // namespace ZYR
