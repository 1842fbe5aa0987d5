/*
 * Carries the position of an engine's ignition key between the host and a saved state. Both
 * directions build the same key, such as "systems.engine[0].ignitionkey", from the 0-based engine
 * index.
 */
#include "engine/IgnitionKeyState.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

std::string IgnitionKeyState::key(unsigned engine, const char* item)
{
    return "systems.engine[" + std::to_string(engine) + "]." + item;
}

void IgnitionKeyState::save(const ISimAdapter& adapter, unsigned engine, IDataReceiver& receiver)
{
    receiver.set_int(key(engine, "ignitionkey").c_str(),
                     adapter.get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(engine)));
}

void IgnitionKeyState::load(ISimAdapter& adapter, unsigned engine, const IDataProvider& provider)
{
    const std::string name = key(engine, "ignitionkey");
    // A state without this entry leaves the host's key where it is, instead of turning it to some
    // default.
    if (provider.has_number(name.c_str())) {
        adapter.set_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(engine),
                        provider.get_int(name.c_str()));
    }
}

} // namespace ZYR
