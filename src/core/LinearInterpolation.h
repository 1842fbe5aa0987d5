#pragma once

#include "core/Point.h"
#include "core/XYFunction.h"

namespace ZYR {

// Piece-wise linear curve, held flat beyond its end points.
class LinearInterpolation : public XYFunction
{
public:
    explicit LinearInterpolation(Points points);
    ~LinearInterpolation() override;

    float get_y_value(float x) const override;

    // A new curve with x and y exchanged; the caller owns it.
    LinearInterpolation* invert() const;

    const Points& get_points() const;

private:
    // Ascending in x.
    Points m_points;
};

} // namespace ZYR
