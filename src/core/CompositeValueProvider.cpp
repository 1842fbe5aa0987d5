#include "core/CompositeValueProvider.h"

#include <utility>

#include "core/LinearInterpolation.h"

namespace ZYR {

CompositeValueProvider::CompositeValueProvider() = default;

CompositeValueProvider::~CompositeValueProvider() = default;

void CompositeValueProvider::add_valueprovider(const IValueProvider& source, Points points)
{
    m_value_sources.emplace_back(source);
    m_value_curves.emplace_back(new LinearInterpolation(std::move(points)));
}

void CompositeValueProvider::add_ratioprovider(const IRatioProvider& source, Points points)
{
    m_ratio_sources.emplace_back(source);
    m_ratio_curves.emplace_back(new LinearInterpolation(std::move(points)));
}

float CompositeValueProvider::get_valueprovider_value() const
{
    // Without a value term there is nothing to scale; a missing kind of ratio term counts as 1.
    if (m_value_sources.empty()) {
        return 0.0f;
    }
    float product = 1.0f;
    for (size_t i = 0; i < m_value_sources.size(); ++i) {
        product *= m_value_curves[i]->get_y_value(m_value_sources[i].get().get_valueprovider_value());
    }
    for (size_t i = 0; i < m_ratio_sources.size(); ++i) {
        product *= m_ratio_curves[i]->get_y_value(m_ratio_sources[i].get().get_ratioprovider_value());
    }
    return product;
}

} // namespace ZYR
