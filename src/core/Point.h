#pragma once

#include <vector>

namespace ZYR {

// One x/y pair: a point of a curve or a vertex of a drawn poly-line.
struct Point {
    float x;
    float y;
};

using Points = std::vector<Point>;

} // namespace ZYR
