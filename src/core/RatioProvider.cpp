#include "core/RatioProvider.h"

namespace ZYR {

RatioProvider::RatioProvider()
    : m_ratio(0.0f)
{
}

RatioProvider::~RatioProvider() = default;

void RatioProvider::set_ratio(float ratio)
{
    m_ratio = ratio;
}

float RatioProvider::get_ratioprovider_value() const
{
    return m_ratio;
}

} // namespace ZYR
