/*
 * Adapts a callable to the ratio limit interface.
 */
#pragma once

#include <functional>

#include "core/IMaxRatioRequest.h"

namespace ZYR {

class LambdaMaxRatioRequest : public IMaxRatioRequest
{
public:
    explicit LambdaMaxRatioRequest(std::function<float()> function);
    ~LambdaMaxRatioRequest() override;

    float get_max_allowed_ratio() const override;

private:
    // Returned unclamped; keeping the limit in range is up to the callable.
    std::function<float()> m_function;
};

} // namespace ZYR
