#pragma once

#include "core/IActivationController.h"
#include "core/IRunnable.h"

namespace ZYR {

// A gear warning condition shared by the red light and the horn: the warning
// shows while the rule is active and running (running lets it pulse).
class GearIndicatorRule : public IActivationController, public IRunnable
{
public:
    ~GearIndicatorRule() override = default;
};

} // namespace ZYR
