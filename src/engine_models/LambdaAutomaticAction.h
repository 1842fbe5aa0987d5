#pragma once

#include <functional>

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

// Calls its function once and ends.
class LambdaAutomaticAction : public OneWayAutomaticAction
{
public:
    LambdaAutomaticAction(std::function<void()> function, float delay);
    ~LambdaAutomaticAction() override;

    void update_action(float dt) override;

private:
    std::function<void()> mFunction;
};

} // namespace ZYR
