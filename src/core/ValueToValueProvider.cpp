/*
 * Answers the value interface by running the base class's curve over another value source. Two
 * factories differ only in how the curve is described, by points or by polynomial coefficients;
 * reading is the same for both and goes through convert.
 */
#include "core/ValueToValueProvider.h"

#include <utility>

namespace ZYR {

ValueToValueProvider::ValueToValueProvider(const IValueProvider& source)
    : CurveConverter(source)
{
}

ValueToValueProvider::~ValueToValueProvider() = default;

// Input and output share one interface, so such a provider can itself be the source of another.
float ValueToValueProvider::get_valueprovider_value() const
{
    return convert();
}

std::unique_ptr<ValueToValueProvider> ValueToValueProvider::from_linear_interpolation(const IValueProvider& source,
                                                                                      Points points)
{
    return with_points<ValueToValueProvider>(source, std::move(points));
}

std::unique_ptr<ValueToValueProvider>
ValueToValueProvider::from_polynomial_coefficients(const IValueProvider& source,
                                                   std::initializer_list<double> coefficients)
{
    return with_coefficients<ValueToValueProvider>(source, coefficients);
}

} // namespace ZYR
