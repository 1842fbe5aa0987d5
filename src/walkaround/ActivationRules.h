#pragma once
#include <vector>

#include "core/IActivationController.h"

namespace ZYR {

// The borrowed rules that switch a loading item on; enabled while every rule is active.
class ActivationRules
{
public:
    void add(const IActivationController& rule) { mRules.push_back(&rule); }
    bool all_active() const
    {
        for (const IActivationController* rule : mRules) {
            if (!rule->is_active()) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<const IActivationController*> mRules;
};

} // namespace ZYR
