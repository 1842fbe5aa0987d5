#include "core/Position3D.h"

#include <cmath>

namespace ZYR {

Position3D::Position3D(float x, float y, float z, float heading, float pitch, float roll)
    : m_x(x)
    , m_y(y)
    , m_z(z)
    , m_heading(heading)
    , m_pitch(pitch)
    , m_roll(roll)
{
}

Position3D::Position3D(float x, float y, float z, float heading, float pitch, float roll, const char* tag)
    : Position3D(x, y, z, heading, pitch, roll)
{
    if (tag) {
        m_tag = tag;
    }
}

Position3D::~Position3D() = default;

float Position3D::x() const
{
    return m_x;
}
float Position3D::y() const
{
    return m_y;
}
float Position3D::z() const
{
    return m_z;
}
float Position3D::heading() const
{
    return m_heading;
}
float Position3D::pitch() const
{
    return m_pitch;
}
float Position3D::roll() const
{
    return m_roll;
}

float Position3D::get_distance_from(const IPosition3D& other) const
{
    return distance(*this, other);
}

const char* Position3D::get_tag() const
{
    return m_tag.c_str();
}

float Position3D::distance(const IPosition3D& a, const IPosition3D& b)
{
    const float dx = b.x() - a.x();
    const float dy = b.y() - a.y();
    const float dz = b.z() - a.z();
    double sum = static_cast<double>(dx) * dx;
    sum += static_cast<double>(dy) * dy;
    sum += static_cast<double>(dz) * dz;
    return static_cast<float>(std::sqrt(sum));
}

} // namespace ZYR
