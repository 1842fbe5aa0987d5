#include "host/FilledDisc.h"

#include <cmath>

#include "core/Point.h"
#include "host/IGraphicsLibrary.h"

namespace ZYR {

void FilledDisc::draw(IGraphicsLibrary& graphics, int x, int y, int radius, Color const& colour)
{
    if (radius <= 0)
        return;
    constexpr int STEPS = 24;
    Points outline;
    outline.reserve(STEPS);
    for (int i = 0; i < STEPS; ++i) {
        const double a = 2.0 * M_PI * i / STEPS;
        // Whole pixels: the library truncates, which would pull the left and bottom in.
        outline.push_back({static_cast<float>(std::lround(x + radius * std::cos(a))),
            static_cast<float>(std::lround(y + radius * std::sin(a)))});
    }
    graphics.draw_abs_poly(outline, colour);
}

} // namespace ZYR
