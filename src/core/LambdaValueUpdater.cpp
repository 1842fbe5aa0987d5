/*
 * Passes the frame time to a stored callable and returns its answer.
 */
#include "core/LambdaValueUpdater.h"

#include <utility>

namespace ZYR {

LambdaValueUpdater::LambdaValueUpdater(std::function<double(float)> function)
    : m_function(std::move(function))
{
}

LambdaValueUpdater::~LambdaValueUpdater() = default;

double LambdaValueUpdater::get_value_diff(float dt) const
{
    // The callable must account for dt itself; nothing is scaled here.
    return m_function(dt);
}

} // namespace ZYR
