#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/IValueProvider.h"
#include "core/Point.h"
#include "core/XYFunction.h"

namespace ZYR {

// Product of curves over value sources and ratio sources; 0 without a value source.
class CompositeValueProvider : public IValueProvider
{
public:
    CompositeValueProvider();
    ~CompositeValueProvider() override;

    void add_valueprovider(const IValueProvider& source, Points points);
    void add_ratioprovider(const IRatioProvider& source, Points points);
    float get_valueprovider_value() const override;

private:
    std::vector<std::unique_ptr<XYFunction>> m_value_curves;
    std::vector<std::unique_ptr<XYFunction>> m_ratio_curves;
    std::vector<std::reference_wrapper<const IValueProvider>> m_value_sources;
    std::vector<std::reference_wrapper<const IRatioProvider>> m_ratio_sources;
};

} // namespace ZYR
