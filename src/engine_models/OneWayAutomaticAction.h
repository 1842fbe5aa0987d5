#pragma once

#include "engine_models/AutomaticAction.h"

namespace ZYR {

// A step with a single successor; without one the chain ends after it.
class OneWayAutomaticAction : public AutomaticAction
{
public:
    OneWayAutomaticAction();
    ~OneWayAutomaticAction() override;

    AutomaticAction* get_next() override;
    void set_next(AutomaticAction& step);

private:
    AutomaticAction* mNext = nullptr;
};

} // namespace ZYR
