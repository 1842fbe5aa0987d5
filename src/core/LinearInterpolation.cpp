#include "core/LinearInterpolation.h"

namespace ZYR {

LinearInterpolation::LinearInterpolation(Points points)
{
    m_points.reserve(points.size());
    for (const Point& p : points) {
        if (m_points.empty() || p.x > m_points.back().x) {
            m_points.push_back(p);
        } else {
            auto it = m_points.begin();
            while (it != m_points.end() && !(it->x > p.x)) {
                ++it;
            }
            m_points.insert(it, p);
        }
    }
}

LinearInterpolation::~LinearInterpolation() = default;

float LinearInterpolation::get_y_value(float x) const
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
    // The points ascend in x and x lies past the first: the first point at or past x ends the
    // first segment that holds x.
    for (auto b = m_points.begin() + 1; b != m_points.end(); ++b) {
        if (x <= b->x) {
            const Point& a = *(b - 1);
            return (b->y - a.y) * ((x - a.x) / (b->x - a.x)) + a.y;
        }
    }
    // Only a NaN compares with nothing.
    return 0.0f;
}

LinearInterpolation* LinearInterpolation::invert() const
{
    Points swapped;
    swapped.reserve(m_points.size());
    for (const Point& p : m_points) {
        swapped.push_back({p.y, p.x});
    }
    return new LinearInterpolation(swapped);
}

const Points& LinearInterpolation::get_points() const
{
    return m_points;
}

} // namespace ZYR
