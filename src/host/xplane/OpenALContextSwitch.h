#pragma once
#include <AL/alc.h>

namespace ZYR {

// Makes the plug-in's context current for one operation and gives the caller's back
// afterwards. The host and other plug-ins use OpenAL on the same thread.
class OpenALContextSwitch
{
public:
    // Does nothing when switch_context is false or there is no context.
    OpenALContextSwitch(ALCcontext* context, bool switch_context = true);
    ~OpenALContextSwitch();
    OpenALContextSwitch(const OpenALContextSwitch&) = delete;
    OpenALContextSwitch& operator=(const OpenALContextSwitch&) = delete;

    ALCcontext* get_callers_context() const { return m_callers; }

private:
    bool m_active;
    ALCcontext* m_callers = nullptr;
};

} // namespace ZYR
