#pragma once

#include <functional>
#include <vector>

#include "engine_models/AutomaticAction.h"

namespace ZYR {

// A routing step: the chooser's index picks the successor in the frame the step
// becomes current; an index past the successors ends the chain.
class MultipleWaysAutomaticAction : public AutomaticAction
{
public:
    explicit MultipleWaysAutomaticAction(std::function<unsigned()> chooser);
    ~MultipleWaysAutomaticAction() override;

    AutomaticAction* get_next() override;
    void add_next(AutomaticAction& step);

private:
    std::function<unsigned()> mChooser;
    std::vector<AutomaticAction*> mNext;
};

} // namespace ZYR
