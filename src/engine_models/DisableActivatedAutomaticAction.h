#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class IActivated;

// Releases a request an earlier step made.
class DisableActivatedAutomaticAction : public OneWayAutomaticAction
{
public:
    explicit DisableActivatedAutomaticAction(IActivated& activated);
    ~DisableActivatedAutomaticAction() override;

    void update_action(float dt) override;

private:
    IActivated& mActivated;
};

} // namespace ZYR
