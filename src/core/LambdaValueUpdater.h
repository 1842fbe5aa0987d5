/*
 * Adapts a callable to the interface for per-frame changes.
 */
#pragma once

#include <functional>

#include "core/IValueUpdater.h"

namespace ZYR {

class LambdaValueUpdater : public IValueUpdater
{
public:
    explicit LambdaValueUpdater(std::function<double(float)> function);
    ~LambdaValueUpdater() override;

    double get_value_diff(float dt) const override;

private:
    // Takes dt in seconds and returns the change over that time, not a rate.
    std::function<double(float)> m_function;
};

} // namespace ZYR
