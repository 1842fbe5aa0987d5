#include "host/FilledDisc.h"

#include <cmath>

#include "host/IGraphicsLibrary.h"

namespace ZYR {

void FilledDisc::draw(IGraphicsLibrary& graphics, int x, int y, int radius, Color const& colour)
{
    // One row of whole pixels at a time: no outline, and nothing to allocate each frame.
    for (int row = -radius; row < radius; ++row) {
        const double from_centre = row + 0.5;
        const int half = static_cast<int>(std::lround(std::sqrt(radius * radius - from_centre * from_centre)));
        if (half > 0)
            graphics.draw_abs_rect(x - half, y + row, x + half, y + row + 1, colour);
    }
}

} // namespace ZYR
