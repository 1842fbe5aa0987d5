#pragma once

#include <string>

#include "core/IFailure.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Fails while a host item (usually a host failure, 6 = failed) holds a value,
// whatever the damages setting says.
class IntDatarefBasedFailure : public IFailure
{
public:
    IntDatarefBasedFailure(const ISimAdapter& adapter, DataId id, int value, const char* description,
                           const char* message);
    ~IntDatarefBasedFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;

private:
    const ISimAdapter& m_adapter;
    int m_value;
    DataId m_id;
    std::string m_description;
    std::string m_message;
};

} // namespace ZYR
