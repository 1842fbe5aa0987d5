#include "core/RatioToValueProvider.h"

#include <utility>

namespace ZYR {

RatioToValueProvider::RatioToValueProvider(const IRatioProvider& source)
    : CurveConverter(source)
{
}

RatioToValueProvider::~RatioToValueProvider() = default;

float RatioToValueProvider::get_valueprovider_value() const
{
    return convert();
}

std::unique_ptr<RatioToValueProvider> RatioToValueProvider::from_linear_interpolation(const IRatioProvider& source,
                                                                                      Points points)
{
    return with_points<RatioToValueProvider>(source, std::move(points));
}

std::unique_ptr<RatioToValueProvider>
RatioToValueProvider::from_polynomial_coefficients(const IRatioProvider& source,
                                                   std::initializer_list<double> coefficients)
{
    return with_coefficients<RatioToValueProvider>(source, coefficients);
}

} // namespace ZYR
