#pragma once

#include "core/IRatioProvider.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// The largest of some elements of a host float array, never below 0.
class SimvarArrayMaxRatioProvider : public IRatioProvider
{
public:
    static constexpr unsigned MAX_INDEXES = 30;

    SimvarArrayMaxRatioProvider(const ISimAdapter& adapter, DataId id);
    ~SimvarArrayMaxRatioProvider() override;

    // Adds one element to those read; indexes beyond the first 30 are logged and ignored.
    void set_slider_index(unsigned index);
    float get_ratioprovider_value() const override;

private:
    const ISimAdapter& m_adapter;
    DataId m_id;
    unsigned m_indexes[MAX_INDEXES] = {};
    unsigned m_count = 0;
};

} // namespace ZYR
