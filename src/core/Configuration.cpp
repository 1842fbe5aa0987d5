#include "core/Configuration.h"

namespace ZYR {

Configuration::Configuration(ISimAdapter& adapter)
    : m_adapter(adapter)
{
}

Configuration::~Configuration() = default;

ISimAdapter& Configuration::get_adapter() const
{
    return m_adapter;
}

} // namespace ZYR
