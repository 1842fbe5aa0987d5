/*
 * Adapts a callable to the plain value interface.
 */
#pragma once

#include <functional>

#include "core/IValueProvider.h"

namespace ZYR {

class LambdaValueProvider : public IValueProvider
{
public:
    explicit LambdaValueProvider(std::function<float()> function);
    ~LambdaValueProvider() override;

    float get_valueprovider_value() const override;

private:
    // Called from a const method, yet it may change state it captured.
    std::function<float()> m_function;
};

} // namespace ZYR
