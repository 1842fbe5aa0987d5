/*
 * Adapts a callable to the manifold pressure interface, so a source needs no class of its own.
 */
#pragma once

#include <functional>

#include "core/IManifoldPressureProvider.h"

namespace ZYR {

class LambdaManifoldPressureProvider : public IManifoldPressureProvider
{
public:
    explicit LambdaManifoldPressureProvider(std::function<float()> function);
    ~LambdaManifoldPressureProvider() override;

    float get_map() const override;

private:
    // Anything it captures by reference must outlive this object.
    std::function<float()> m_function;
};

} // namespace ZYR
