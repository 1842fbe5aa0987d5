/*
 * Answers the ratio interface by running the base class's curve over a value source. The factory
 * builds the object from points, and each read then goes through convert, which takes no argument
 * because the source was given to the base.
 */
#include "core/ValueToRatioProvider.h"

#include <utility>

namespace ZYR {

ValueToRatioProvider::ValueToRatioProvider(const IValueProvider& source)
    : CurveConverter(source)
{
}

ValueToRatioProvider::~ValueToRatioProvider() = default;

float ValueToRatioProvider::get_ratioprovider_value() const
{
    return convert();
}

std::unique_ptr<ValueToRatioProvider> ValueToRatioProvider::from_linear_interpolation(const IValueProvider& source,
                                                                                      Points points)
{
    return with_points<ValueToRatioProvider>(source, std::move(points));
}

} // namespace ZYR
