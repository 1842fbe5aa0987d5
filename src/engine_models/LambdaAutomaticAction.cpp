/*
 * Runs a stored callable once on update and then ends; an empty callable is skipped, since calling
 * it would throw.
 */
#include "engine_models/LambdaAutomaticAction.h"

#include <utility>

namespace ZYR {

LambdaAutomaticAction::LambdaAutomaticAction(std::function<void()> function, float delay)
    : mFunction(std::move(function))
{
    set_delay(delay);
}

LambdaAutomaticAction::~LambdaAutomaticAction() = default;

void LambdaAutomaticAction::update_action(float)
{
    if (mFunction)
        mFunction();
    end();
}

} // namespace ZYR
