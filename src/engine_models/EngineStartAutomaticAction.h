#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class EngineConfiguration;

// Hands over to another engine: starts that engine's automatic start and ends
// this chain in the same frame.
class EngineStartAutomaticAction : public OneWayAutomaticAction
{
public:
    explicit EngineStartAutomaticAction(EngineConfiguration& engine);
    ~EngineStartAutomaticAction() override;

    AutomaticAction* get_next() override;

private:
    EngineConfiguration& mEngine;
};

} // namespace ZYR
