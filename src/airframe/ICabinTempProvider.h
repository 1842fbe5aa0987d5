#pragma once

namespace ZYR {

// The cabin temperature in degrees Celsius.
class ICabinTempProvider
{
public:
    virtual float get_cabin_temp_c() const = 0;
    virtual ~ICabinTempProvider() = default;
};

} // namespace ZYR
