/*
 * Answers each value query by running a stored callable.
 */
#include "core/LambdaValueProvider.h"

#include <utility>

namespace ZYR {

LambdaValueProvider::LambdaValueProvider(std::function<float()> function)
    : m_function(std::move(function))
{
}

LambdaValueProvider::~LambdaValueProvider() = default;

float LambdaValueProvider::get_valueprovider_value() const
{
    // The unit is whatever the callable returns; nothing is converted.
    return m_function();
}

} // namespace ZYR
