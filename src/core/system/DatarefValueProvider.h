#pragma once

#include "core/IValueProvider.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Reads a host item (a scalar, or one element of an array) at every query.
class DatarefValueProvider : public IValueProvider
{
public:
    DatarefValueProvider(const ISimAdapter& adapter, DataId id, bool is_float);
    ~DatarefValueProvider() override;

    // A negative index reads the scalar.
    void set_array_index(int index);
    float get_valueprovider_value() const override;

private:
    const ISimAdapter& m_adapter;
    DataId m_id;
    bool m_is_float;
    int m_index = -1;
};

} // namespace ZYR
