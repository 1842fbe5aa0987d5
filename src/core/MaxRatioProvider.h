#pragma once

#include <functional>
#include <vector>

#include "core/IRatioProvider.h"

namespace ZYR {

// The largest ratio of its sources, never below 0.
class MaxRatioProvider : public IRatioProvider
{
public:
    MaxRatioProvider();
    ~MaxRatioProvider() override;

    void add_ratioprovider(const IRatioProvider& source);
    float get_ratioprovider_value() const override;

    // Running maximum from 0; NaN and values not above the maximum are passed over.
    static float max_from_zero(float current, float candidate);

private:
    std::vector<std::reference_wrapper<const IRatioProvider>> m_sources;
};

} // namespace ZYR
