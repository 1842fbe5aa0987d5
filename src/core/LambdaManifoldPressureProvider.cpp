/*
 * Answers each pressure query by running a stored callable.
 */
#include "core/LambdaManifoldPressureProvider.h"

#include <utility>

namespace ZYR {

LambdaManifoldPressureProvider::LambdaManifoldPressureProvider(std::function<float()> function)
    : m_function(std::move(function))
{
}

LambdaManifoldPressureProvider::~LambdaManifoldPressureProvider() = default;

float LambdaManifoldPressureProvider::get_map() const
{
    // Nothing is cached; an empty function throws std::bad_function_call here.
    return m_function();
}

} // namespace ZYR
