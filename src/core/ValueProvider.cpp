/*
 * Holds one number that stays the same until set_value replaces it, and starts at zero unless told
 * otherwise.
 */
#include "core/ValueProvider.h"

namespace ZYR {

ValueProvider::ValueProvider()
    : m_value(0.0f)
{
}

ValueProvider::ValueProvider(float value)
    : m_value(value)
{
}

ValueProvider::~ValueProvider() = default;

void ValueProvider::set_value(float value)
{
    m_value = value;
}

float ValueProvider::get_valueprovider_value() const
{
    return m_value;
}

} // namespace ZYR
