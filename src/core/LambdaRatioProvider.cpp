/*
 * Answers each ratio query by running a stored callable.
 */
#include "core/LambdaRatioProvider.h"

#include <utility>

namespace ZYR {

LambdaRatioProvider::LambdaRatioProvider(std::function<float()> function)
    : m_function(std::move(function))
{
}

LambdaRatioProvider::~LambdaRatioProvider() = default;

float LambdaRatioProvider::get_ratioprovider_value() const
{
    // The result passes through as it is, even outside 0 to 1.
    return m_function();
}

} // namespace ZYR
