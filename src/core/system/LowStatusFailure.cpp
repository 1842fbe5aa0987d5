/*
 * Derives a failure from a system's current status, evaluated at each query, so it ends once the
 * status rises above the level or damages are switched off.
 */
#include "core/system/LowStatusFailure.h"

#include "core/system/SimulationState.h"
#include "core/system/System.h"

namespace ZYR {

LowStatusFailure::LowStatusFailure(const System& system, float level)
    : m_system(system)
    , m_level(level)
{
    // Both texts are built once from the name at this moment; a later rename does not reach them.
    const std::string name = system.name();
    m_message = name +
        " is failing because you did not manage it correctly. Usually this is caused by different kind "
        "of damages. Tip: turn on the in-flight tips to get real time suggestions and avoid this failure.";
    m_description = name + " low status failure.";
}

LowStatusFailure::~LowStatusFailure() = default;

bool LowStatusFailure::is_failing() const
{
    // The level itself already fails.
    return SimulationState::damages_on() && m_system.get_status() <= m_level;
}

const char* LowStatusFailure::get_message() const
{
    return m_message.c_str();
}

const char* LowStatusFailure::get_description() const
{
    return m_description.c_str();
}

} // namespace ZYR
