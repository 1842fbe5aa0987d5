#pragma once

namespace ZYR {

class IPosition3D;

// The view camera: the eye relative to the aircraft, metres in aircraft axes,
// heading relative to the aircraft's true heading, pitch and roll absolute.
class ISimCamera
{
public:
    // Takes position and attitude as the base pose; reset clears the user's offsets.
    virtual void set_position(const IPosition3D& position, bool reset) = 0;
    virtual float get_x() const = 0;
    virtual float get_y() const = 0;
    virtual float get_z() const = 0;
    virtual float get_heading() const = 0;
    virtual float get_pitch() const = 0;
    virtual float get_roll() const = 0;
    virtual bool has_control() const = 0;
    virtual void start_control() = 0;
    virtual void end_control() = 0;
    virtual ~ISimCamera() = default;
};

} // namespace ZYR
