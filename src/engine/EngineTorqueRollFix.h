#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;

// Adds a share of the engine's torque to the host's roll moment while the engine runs,
// where the host's own torque reaction is too weak.
class EngineTorqueRollFix : public IUpdate
{
public:
    EngineTorqueRollFix(ISimAdapter& adapter, const Cylinders& cylinders, float factor);
    ~EngineTorqueRollFix() override;

    void update(float dt) override;

private:
    ISimAdapter& mAdapter;
    const Cylinders& mCylinders;
    float mFactor;
};

} // namespace ZYR
