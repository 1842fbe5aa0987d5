#pragma once
#include "core/IActivated.h"
#include "core/IUpdate.h"

namespace ZYR {

// The aircraft's link to the outside rain-on-glass plug-in, updated every frame.
class IRainBridge : public IActivated, public IUpdate
{
public:
    ~IRainBridge() override = default;
};

} // namespace ZYR
