#pragma once

namespace ZYR {

class Color;
class IGraphicsLibrary;

// A filled circle without the smoothed rim of `draw_circle`, whose outline
// lies on the edge and shows as a ring round the corners of rounded shapes.
class FilledDisc
{
public:
    static void draw(IGraphicsLibrary& graphics, int x, int y, int radius, Color const& colour);
};

} // namespace ZYR
