#include "avionics/VariableFuelQuantityIndicator.h"

#include <utility>

#include "core/Helpers.h"
#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

VariableFuelQuantityIndicator::VariableFuelQuantityIndicator(ISimAdapter& adapter, unsigned tank,
                                                             unsigned dataref_number, float capacity_kg)
    : FuelQuantityIndicator(adapter, tank, dataref_number, capacity_kg)
{
}

VariableFuelQuantityIndicator::~VariableFuelQuantityIndicator() = default;

void VariableFuelQuantityIndicator::set_function_points(const IValueProvider& selector, float lower_bound,
                                                        float upper_bound, Points lower, Points upper)
{
    m_selector = &selector;
    m_lower_bound = lower_bound;
    m_upper_bound = upper_bound;
    m_lower.reset(new LinearInterpolation(std::move(lower)));
    m_upper.reset(new LinearInterpolation(std::move(upper)));
}

float VariableFuelQuantityIndicator::get_value() const
{
    const float base = FuelQuantityIndicator::get_value();
    if (!m_lower || !m_upper || m_selector == nullptr || Helpers::float_eq(m_lower_bound, m_upper_bound)) {
        return base;
    }
    const float p = m_selector->get_valueprovider_value();
    if (p < m_lower_bound) {
        return m_lower->get_y_value(base);
    }
    if (p > m_upper_bound) {
        return m_upper->get_y_value(base);
    }
    const float w = (m_upper_bound - p) / (m_upper_bound - m_lower_bound);
    return m_lower->get_y_value(base) * w + m_upper->get_y_value(base) * (1.0f - w);
}

} // namespace ZYR
