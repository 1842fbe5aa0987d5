#pragma once
#include "core/Point.h"

namespace ZYR {

class Color;
class IGraphicsImage;

// Two-dimensional primitives in window pixels, origin lower left, y upwards.
class IGraphicsLibrary
{
public:
    virtual void draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int width) = 0;
    virtual void draw_abs_line(const Points& points, Color const& colour, int width) = 0;
    virtual void draw_abs_poly(const Points& points, Color const& colour) = 0;
    virtual void draw_abs_rect(int x1, int y1, int x2, int y2, Color const& colour) = 0;
    virtual void draw_circle(int x, int y, int radius, Color const& colour) = 0;
    virtual void draw_circle(int x, int y, int radius, Color const& centre, Color const& edge) = 0;
    // Not loaded yet; the caller owns it.
    virtual IGraphicsImage* new_image(const char* path) = 0;
    // Shared and loaded; never null, never deleted by the caller.
    virtual IGraphicsImage* cache_image(const char* path) = 0;
    // Corners as drawn, top above bottom; scissors do not nest.
    virtual void begin_scissor(int left, int top, int right, int bottom) = 0;
    virtual void end_scissor() = 0;
    virtual ~IGraphicsLibrary() = default;
};

} // namespace ZYR
