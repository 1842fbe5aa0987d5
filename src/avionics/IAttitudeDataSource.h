#pragma once

namespace ZYR {

// The attitude an attitude indicator shows while it is erect, in degrees.
class IAttitudeDataSource
{
public:
    virtual float get_pitch() const = 0;
    virtual float get_roll() const = 0;
    virtual ~IAttitudeDataSource() = default;
};

} // namespace ZYR
