#pragma once

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// Ties the host's own GNS navigator (n = 1 the first, any other the second) to a power
// source of the aircraft, and gives the cockpit the screen's brightness and glow.
class GnsLightInterface : public IUpdate, public ISystemVisitable
{
public:
    GnsLightInterface(ISimAdapter& adapter, unsigned n);
    void update(float dt) override;
    ~GnsLightInterface() override;
    void accept(ISystemVisitor& visitor) override;

    void set_power_source(const IRatioProvider& source);
    unsigned get_device_number() const;
    // 1 while the screen is on: powered, switched on and not failed.
    float get_brightness_ratio() const;
    float get_glow_ratio() const;

private:
    ISimAdapter& mAdapter;
    const IRatioProvider* mPower = nullptr;
    unsigned mNumber;
    int mLastHostPower = -1;
};

} // namespace ZYR
