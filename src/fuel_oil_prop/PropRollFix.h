#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Corrects the propeller's roll moment at low airspeed: adds a share of the host's propeller
// roll and yaw moments to the plug-in's roll moment, fading out up to an airspeed.
class PropRollFix : public IUpdate
{
public:
    PropRollFix(ISimAdapter& adapter, float factor, float ias_limit);
    ~PropRollFix() override;

    void update(float dt) override;

private:
    ISimAdapter& mAdapter;
    float mFactor;
    float mIasLimit;
};

} // namespace ZYR
