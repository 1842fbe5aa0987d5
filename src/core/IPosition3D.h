#pragma once

namespace ZYR {

// A point of view or object in or around the aircraft: metres in aircraft axes, degrees.
class IPosition3D
{
public:
    virtual float x() const = 0;
    virtual float y() const = 0;
    virtual float z() const = 0;
    virtual float heading() const = 0;
    virtual float pitch() const = 0;
    virtual float roll() const = 0;
    virtual float get_distance_from(const IPosition3D& other) const = 0;
    // Never null.
    virtual const char* get_tag() const = 0;
    virtual ~IPosition3D() = default;
};

} // namespace ZYR
