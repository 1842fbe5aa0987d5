/*
 * Compares an integer host item with a fixed value at each query; nothing is latched, so the
 * failure ends as soon as the item changes.
 */
#include "core/system/IntDatarefBasedFailure.h"

#include "host/ISimAdapter.h"

namespace ZYR {

// Null texts become empty strings, so both getters can return a valid pointer.
IntDatarefBasedFailure::IntDatarefBasedFailure(const ISimAdapter& adapter, DataId id, int value,
                                               const char* description, const char* message)
    : m_adapter(adapter)
    , m_value(value)
    , m_id(id)
    , m_description(description ? description : "")
    , m_message(message ? message : "")
{
}

IntDatarefBasedFailure::~IntDatarefBasedFailure() = default;

bool IntDatarefBasedFailure::is_failing() const
{
    return m_adapter.get_int(m_id) == m_value;
}

const char* IntDatarefBasedFailure::get_message() const
{
    return m_message.c_str();
}

const char* IntDatarefBasedFailure::get_description() const
{
    return m_description.c_str();
}

} // namespace ZYR
