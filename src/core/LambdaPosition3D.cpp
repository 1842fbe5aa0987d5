/*
 * Forwards each position query to the object that its callable names at that moment.
 */
#include "core/LambdaPosition3D.h"

#include <utility>

namespace ZYR {

LambdaPosition3D::LambdaPosition3D(std::function<const IPosition3D*()> source)
    : m_source(std::move(source))
{
}

LambdaPosition3D::~LambdaPosition3D() = default;

float LambdaPosition3D::x() const
{
    // The callable must return a valid pointer, as it is dereferenced unchecked. It runs again for
    // each coordinate, so x and y can come from different objects if the source switches between
    // the calls.
    return m_source()->x();
}
float LambdaPosition3D::y() const
{
    return m_source()->y();
}
float LambdaPosition3D::z() const
{
    return m_source()->z();
}
float LambdaPosition3D::heading() const
{
    return m_source()->heading();
}
float LambdaPosition3D::pitch() const
{
    return m_source()->pitch();
}
float LambdaPosition3D::roll() const
{
    return m_source()->roll();
}

float LambdaPosition3D::get_distance_from(const IPosition3D& other) const
{
    return m_source()->get_distance_from(other);
}

const char* LambdaPosition3D::get_tag() const
{
    // The text belongs to the current source, not to this wrapper.
    return m_source()->get_tag();
}

} // namespace ZYR
