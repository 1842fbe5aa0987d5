#pragma once

#include <functional>

#include "core/IActivationController.h"

namespace ZYR {

// Any test of an aircraft definition as a rule (a pod fitted, a float variant).
class LambdaActivationController : public IActivationController
{
public:
    explicit LambdaActivationController(std::function<bool()> function);
    bool is_active() const override;

private:
    std::function<bool()> mFunction;
};

} // namespace ZYR
