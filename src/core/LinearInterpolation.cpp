/*
 * Builds the curve's sorted point list, which the inline lookup in the header relies on, and
 * derives the inverse curve from it.
 */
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
            // Skips past equal x values, so duplicates keep their input order.
            while (it != m_points.end() && !(it->x > p.x)) {
                ++it;
            }
            m_points.insert(it, p);
        }
    }
}

LinearInterpolation::~LinearInterpolation() = default;

LinearInterpolation* LinearInterpolation::invert() const
{
    Points swapped;
    swapped.reserve(m_points.size());
    for (const Point& p : m_points) {
        swapped.push_back({p.y, p.x});
    }
    // The constructor sorts again by the new x: (0,10), (5,0) becomes (0,5), (10,0).
    return new LinearInterpolation(swapped);
}

const Points& LinearInterpolation::get_points() const
{
    return m_points;
}

} // namespace ZYR
