#include "core/MaxRatioProvider.h"

namespace ZYR {

MaxRatioProvider::MaxRatioProvider() = default;

MaxRatioProvider::~MaxRatioProvider() = default;

void MaxRatioProvider::add_ratioprovider(const IRatioProvider& source)
{
    m_sources.emplace_back(source);
}

float MaxRatioProvider::get_ratioprovider_value() const
{
    float result = 0.0f;
    for (const IRatioProvider& source : m_sources) {
        result = max_from_zero(result, source.get_ratioprovider_value());
    }
    return result;
}

float MaxRatioProvider::max_from_zero(float current, float candidate)
{
    return candidate > current ? candidate : current;
}

} // namespace ZYR
