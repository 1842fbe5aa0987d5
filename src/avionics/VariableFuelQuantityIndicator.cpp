#include "avionics/VariableFuelQuantityIndicator.h"

#include <utility>

#include "helpers/Helpers.h"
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
    mSelector = &selector;
    mLowerBound = lower_bound;
    mUpperBound = upper_bound;
    mLower.reset(new LinearInterpolation(std::move(lower)));
    mUpper.reset(new LinearInterpolation(std::move(upper)));
}

float VariableFuelQuantityIndicator::get_value() const
{
    const float base = FuelQuantityIndicator::get_value();
    if (!mLower || !mUpper || mSelector == nullptr || Helpers::float_eq(mLowerBound, mUpperBound)) {
        return base;
    }
    const float p = mSelector->get_valueprovider_value();
    if (p < mLowerBound) {
        return mLower->get_y_value(base);
    }
    if (p > mUpperBound) {
        return mUpper->get_y_value(base);
    }
    const float w = (mUpperBound - p) / (mUpperBound - mLowerBound);
    return mLower->get_y_value(base) * w + mUpper->get_y_value(base) * (1.0f - w);
}

} // namespace ZYR
