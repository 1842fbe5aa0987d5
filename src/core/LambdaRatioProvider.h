/*
 * Adapts a callable to the ratio interface.
 */
#pragma once

#include <functional>

#include "core/IRatioProvider.h"

namespace ZYR {

class LambdaRatioProvider : public IRatioProvider
{
public:
    explicit LambdaRatioProvider(std::function<float()> function);
    ~LambdaRatioProvider() override;

    float get_ratioprovider_value() const override;

private:
    // Owned by this object, but what it captures by reference is not.
    std::function<float()> m_function;
};

} // namespace ZYR
