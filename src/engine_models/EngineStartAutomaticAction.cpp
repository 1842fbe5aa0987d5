/*
 * Starts the other engine from get_next() and returns nullptr at once, so neither a delay nor a
 * successor set on this step has effect.
 */
#include "engine_models/EngineStartAutomaticAction.h"

#include "engine/EngineConfiguration.h"

namespace ZYR {

EngineStartAutomaticAction::EngineStartAutomaticAction(EngineConfiguration& engine)
    : mEngine(engine)
{
}

EngineStartAutomaticAction::~EngineStartAutomaticAction() = default;

AutomaticAction* EngineStartAutomaticAction::get_next()
{
    rewind();
    mEngine.autostart();
    return nullptr;
}

} // namespace ZYR
