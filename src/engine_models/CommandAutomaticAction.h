/*
 * Declares the step that sends one host command after its delay; the adapter is held by reference
 * and must outlive the step.
 */
#pragma once

#include "engine_models/OneWayAutomaticAction.h"
#include "host/CommandId.h"

namespace ZYR {

class ISimAdapter;

// Runs one host command once.
class CommandAutomaticAction : public OneWayAutomaticAction
{
public:
    CommandAutomaticAction(ISimAdapter& adapter, CommandId command, float delay);
    ~CommandAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
    CommandId mCommand;
};

} // namespace ZYR
