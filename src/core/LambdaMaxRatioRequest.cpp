/*
 * Answers each limit query by running a stored callable.
 */
#include "core/LambdaMaxRatioRequest.h"

#include <utility>

namespace ZYR {

LambdaMaxRatioRequest::LambdaMaxRatioRequest(std::function<float()> function)
    : m_function(std::move(function))
{
}

LambdaMaxRatioRequest::~LambdaMaxRatioRequest() = default;

float LambdaMaxRatioRequest::get_max_allowed_ratio() const
{
    // Evaluated afresh each time, so the limit may change between queries.
    return m_function();
}

} // namespace ZYR
