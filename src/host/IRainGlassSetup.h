#pragma once

namespace ZYR {

class IRainGlass;

// An aircraft's set-up of the rain plug-in: which glass it wets and how the
// hot air and the cabin act on it. The rain bridge calls it; the aircraft
// definition that has rain glass gives it one.
class IRainGlassSetup
{
public:
    virtual void setup(IRainGlass& glass) const = 0;
    virtual void update_hot_air(IRainGlass& glass, float defrost_ratio) const = 0;
    virtual void update_cabin_temp(IRainGlass& glass, float temperature_c) const = 0;

    virtual ~IRainGlassSetup() = default;
};

} // namespace ZYR
