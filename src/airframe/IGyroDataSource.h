#pragma once

namespace ZYR {

// A gyro's spin as the instruments read it.
class IGyroDataSource
{
public:
    // 0 at rest, about 1 at full speed.
    virtual float get_gyro_speed_ratio() const = 0;
    // +1 while the speed rose in the last update, -1 while it fell, else 0.
    virtual int get_gyro_speed_derivative_sign() const = 0;
    virtual ~IGyroDataSource() = default;
};

} // namespace ZYR
