#pragma once

namespace ZYR {

// The spin of the gyro behind an attitude or heading instrument.
class IGyroSpinProvider
{
public:
    // A share of full speed, 0..1.
    virtual float get_gyro_speed_ratio() const = 0;
    // +1 while the spin rose in the last update, -1 while it fell, 0 when steady.
    virtual int get_gyro_speed_derivative_sign() const = 0;
    virtual ~IGyroSpinProvider() = default;
};

} // namespace ZYR
