/*
 * Turns a match between an integer host item and one exact value into a steady status loss. The
 * object only computes the change for a time step and keeps no running total.
 */
#include "core/system/IntDatarefBasedDamage.h"

#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"

namespace ZYR {

IntDatarefBasedDamage::IntDatarefBasedDamage(const ISimAdapter& adapter, DataId id, int value, float seconds,
                                             const char* description)
    : m_adapter(adapter)
    , m_value(value)
    , m_seconds(seconds)
    , m_id(id)
    , m_description(description ? description : "")
{
}

IntDatarefBasedDamage::~IntDatarefBasedDamage() = default;

double IntDatarefBasedDamage::get_value_diff(float dt) const
{
    if (!SimulationState::damages_act(m_adapter)) {
        return 0.0;
    }
    if (m_adapter.get_int(m_id) == m_value) {
        // Negative means loss: with 200 seconds, a step of 0.5 s gives -0.0025.
        return -dt / m_seconds;
    }
    return 0.0;
}

const char* IntDatarefBasedDamage::get_description() const
{
    return m_description.c_str();
}

} // namespace ZYR
