#pragma once

#include "core/system/System.h"

namespace ZYR {

// Clears the plug-in yaw moment while the host is paused or replaying.
class GroundWindEffectAutoFix : public System
{
public:
    explicit GroundWindEffectAutoFix(ISimAdapter& adapter);
    ~GroundWindEffectAutoFix() override;

    bool is_running() const override;
    void update(float dt) override;
};

} // namespace ZYR
