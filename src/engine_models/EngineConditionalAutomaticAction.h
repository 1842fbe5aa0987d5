#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class Cylinders;

// Goes on only while the engine runs; otherwise to the failure step.
class EngineConditionalAutomaticAction : public OneWayAutomaticAction
{
public:
    explicit EngineConditionalAutomaticAction(const Cylinders& cylinders);
    ~EngineConditionalAutomaticAction() override;

    AutomaticAction* get_next() override;
    void set_failure_action(AutomaticAction& step);

private:
    const Cylinders& mCylinders;
    AutomaticAction* mFailure = nullptr;
};

} // namespace ZYR
