/*
 * Makes a given OpenAL context current for the object's lifetime and then puts the caller's back.
 */
#include "host/xplane/OpenALContextSwitch.h"

namespace ZYR {

OpenALContextSwitch::OpenALContextSwitch(ALCcontext* context, bool switch_context)
    : m_active(switch_context && context != nullptr)
{
    if (m_active) {
        // Read before the switch, or the caller's context would be lost.
        m_callers = alcGetCurrentContext();
        alcMakeContextCurrent(context);
    }
}

OpenALContextSwitch::~OpenALContextSwitch()
{
    if (m_active && m_callers != nullptr) {
        alcMakeContextCurrent(m_callers);
    }
}

} // namespace ZYR
