/*
 * Draws a black circle over the window whose opacity follows a ratio. The constructor registers
 * draw() as a callback that holds a bare this pointer, so the destructor must unregister it by the
 * same handle, and the graphics adapter must outlive this object.
 */
#include "airframe/TunnelVision.h"

#include <algorithm>
#include <cmath>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"

namespace ZYR {

TunnelVision::TunnelVision(IGraphicsAdapter& graphics)
    : mGraphics(graphics)
{
    mHandle = graphics.register_draw_callback(IExtraGraphicsLibrary::WINDOW, [this] { draw(); });
}

TunnelVision::~TunnelVision()
{
    mGraphics.unregister_draw_callback(mHandle);
}

void TunnelVision::set_ratio(float ratio)
{
    // A NaN or infinite ratio leaves the last finite one in force.
    if (std::isfinite(ratio)) {
        mRatio = ratio;
    }
}

float TunnelVision::get_ratio() const
{
    return mRatio;
}

void TunnelVision::draw() const
{
    if (mRatio <= 0.0f) {
        return;
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    mGraphics.get_screen_bounds(&left, &top, &right, &bottom);
    const int x = left + (right - left) / 2;
    const int y = top - (top - bottom) / 2;
    // For a 1920 by 1080 window with its corner at 0, 0 the centre is 960, 540 and the radius
    // 1101, which reaches the corners.
    const int radius = static_cast<int>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    const float centre = mRatio < 0.5f ? 25.5f : (mRatio - 0.5f) * 2.0f * 255.0f;
    // The edge is half opaque (127.5) at ratio 0.25 and fully opaque from 0.5 on.
    const float edge = std::min(255.0f, mRatio * 2.0f * 255.0f);
    mGraphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    mGraphics.draw_circle(x, y, radius, Color(0, 0, 0, std::min(255.0f, centre)), Color(0, 0, 0, edge));
}

} // namespace ZYR
