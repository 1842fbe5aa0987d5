/*
 * Collects element indexes of one host array and, on each request, reads them all and returns the
 * largest. The values are read afresh every time, and the adapter must outlive this object.
 */
#include "core/system/SimvarArrayMaxRatioProvider.h"

#include "core/Log.h"
#include "core/MaxRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SimvarArrayMaxRatioProvider::SimvarArrayMaxRatioProvider(const ISimAdapter& adapter, DataId id)
    : m_adapter(adapter)
    , m_id(id)
{
}

SimvarArrayMaxRatioProvider::~SimvarArrayMaxRatioProvider() = default;

void SimvarArrayMaxRatioProvider::set_slider_index(unsigned index)
{
    if (m_count >= MAX_INDEXES) {
        Log::log() << "SimvarArrayMaxRatioProvider: index " << index << " of data " << static_cast<int>(m_id)
                   << " ignored, already " << MAX_INDEXES << " indexes" << std::endl;
        return;
    }
    m_indexes[m_count++] = index;
}

float SimvarArrayMaxRatioProvider::get_ratioprovider_value() const
{
    // Starting at 0 gives the result when no index has been added.
    float result = 0.0f;
    for (unsigned i = 0; i < m_count; ++i) {
        // Only the first m_count slots are read; the rest hold zeros that are not indexes anyone
        // added.
        result = MaxRatioProvider::max_from_zero(result, m_adapter.get_float(m_id, static_cast<int>(m_indexes[i])));
    }
    return result;
}

} // namespace ZYR
