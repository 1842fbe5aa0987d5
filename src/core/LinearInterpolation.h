#pragma once

#include "core/Point.h"
#include "core/XYFunction.h"

namespace ZYR {

// Piece-wise linear curve, held flat beyond its end points. Final, and its value inline:
// the parts that hold one ask it many times a frame.
class LinearInterpolation final : public XYFunction
{
public:
    explicit LinearInterpolation(Points points);
    ~LinearInterpolation() override;

    float get_y_value(float x) const override
    {
        if (m_points.empty()) {
            return 0.0f;
        }
        if (x <= m_points.front().x) {
            return m_points.front().y;
        }
        if (x >= m_points.back().x) {
            return m_points.back().y;
        }
        // The points ascend in x and x lies past the first: the first point at or past x ends
        // the first segment that holds x.
        for (auto b = m_points.begin() + 1; b != m_points.end(); ++b) {
            if (x <= b->x) {
                const Point& a = *(b - 1);
                return (b->y - a.y) * ((x - a.x) / (b->x - a.x)) + a.y;
            }
        }
        // Only a NaN compares with nothing.
        return 0.0f;
    }

    // A new curve with x and y exchanged; the caller owns it.
    LinearInterpolation* invert() const;

    const Points& get_points() const;

private:
    // Ascending in x.
    Points m_points;
};

} // namespace ZYR
