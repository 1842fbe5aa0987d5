#pragma once

#include <memory>

#include "avionics/FuelQuantityIndicator.h"
#include "core/Point.h"

namespace ZYR {

class IValueProvider;
class LinearInterpolation;

// A fuel gauge whose reading is reshaped by one of two curves, or a blend of both between
// two bounds of a selector value.
class VariableFuelQuantityIndicator : public FuelQuantityIndicator
{
public:
    VariableFuelQuantityIndicator(ISimAdapter& adapter, unsigned tank, unsigned dataref_number, float capacity_kg);
    ~VariableFuelQuantityIndicator() override;

    float get_value() const override;
    void set_function_points(const IValueProvider& selector, float lower_bound, float upper_bound, Points lower,
                             Points upper);

private:
    float mLowerBound = 0.0f;
    float mUpperBound = 0.0f;
    std::unique_ptr<LinearInterpolation> mLower;
    std::unique_ptr<LinearInterpolation> mUpper;
    const IValueProvider* mSelector = nullptr;
};

} // namespace ZYR
