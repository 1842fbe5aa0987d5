#include "core/RatioToRatioProvider.h"

#include <utility>

namespace ZYR {

RatioToRatioProvider::RatioToRatioProvider(const IRatioProvider& source)
    : CurveConverter(source)
{
}

RatioToRatioProvider::~RatioToRatioProvider() = default;

float RatioToRatioProvider::get_ratioprovider_value() const
{
    return convert();
}

std::unique_ptr<RatioToRatioProvider> RatioToRatioProvider::from_linear_interpolation(const IRatioProvider& source,
                                                                                      Points points)
{
    return with_points<RatioToRatioProvider>(source, std::move(points));
}

} // namespace ZYR
