/*
 * Turns a callable into a rule; an empty function reads as inactive instead of throwing when
 * called.
 */
#include "walkaround/LambdaActivationController.h"

#include <utility>

namespace ZYR {

LambdaActivationController::LambdaActivationController(std::function<bool()> function)
    : mFunction(std::move(function))
{
}

bool LambdaActivationController::is_active() const
{
    return mFunction && mFunction();
}

} // namespace ZYR
