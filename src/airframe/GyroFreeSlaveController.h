#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// Writes the host's free/slaved switch of one gyro from a cockpit switch.
class GyroFreeSlaveController : public IUpdate
{
public:
    GyroFreeSlaveController(ISimAdapter& adapter, const IRatioProvider& switch_ratio, unsigned gyro_index);
    ~GyroFreeSlaveController() override;

    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    const IRatioProvider& mSwitch;
    unsigned mIndex;
};

} // namespace ZYR
