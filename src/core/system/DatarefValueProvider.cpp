/*
 * Serves one integer or float host item as a float, choosing among four adapter getters by the
 * type given at construction and the index set later.
 */
#include "core/system/DatarefValueProvider.h"

#include "host/ISimAdapter.h"

namespace ZYR {

DatarefValueProvider::DatarefValueProvider(const ISimAdapter& adapter, DataId id, bool is_float)
    : m_adapter(adapter)
    , m_id(id)
    , m_is_float(is_float)
{
}

DatarefValueProvider::~DatarefValueProvider() = default;

void DatarefValueProvider::set_array_index(int index)
{
    m_index = index;
}

float DatarefValueProvider::get_valueprovider_value() const
{
    // Index 0 is a real element, so only negative values select the scalar.
    if (m_index < 0) {
        return m_is_float ? m_adapter.get_float(m_id) : static_cast<float>(m_adapter.get_int(m_id));
    }
    return m_is_float ? m_adapter.get_float(m_id, m_index) : static_cast<float>(m_adapter.get_int(m_id, m_index));
}

} // namespace ZYR
