#include "engine/PowerProvider.h"

namespace ZYR {

PowerProvider::PowerProvider(ISimAdapter& adapter)
    : m_adapter(adapter)
{
}

PowerProvider::~PowerProvider() = default;

void PowerProvider::update(float)
{
}

ISimAdapter& PowerProvider::get_adapter() const
{
    return m_adapter;
}

} // namespace ZYR
