#pragma once

namespace ZYR {

// What a governor makes of its propeller.
class IPropellerDataProvider
{
public:
    // The commanded propeller speed, rad/s.
    virtual float get_propellercommanded_speed_tacrad() const = 0;
    // 1 at fine pitch, 0 at coarse pitch.
    virtual float get_current_pitch_ratio() const = 0;
    virtual ~IPropellerDataProvider() = default;
};

} // namespace ZYR
