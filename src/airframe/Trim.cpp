/*
 * Carries a host trim's position across a save and a load. save_state() reads it straight from the
 * host and stores it under the system's id plus ".value"; load_state() writes it back.
 */
#include "airframe/Trim.h"

#include <string>

#include "airframe/StateValue.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Trim::Trim(ISimAdapter& adapter, const char* id, const char* name, DataId host_trim)
    : System(adapter)
    , mHostTrim(host_trim)
{
    set_id(id);
    set_name(name);
}

Trim::~Trim() = default;

std::string Trim::key() const
{
    return std::string(id()) + ".value";
}

void Trim::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float(key().c_str(), get_adapter().get_float(mHostTrim));
}

void Trim::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    float value = 0.0f;
    // The host's trim is written only if load_float() succeeds with the limits -1 to 1; otherwise
    // it stays where it is.
    if (StateValue::load_float(provider, key(), -1.0f, 1.0f, value)) {
        get_adapter().set_float(mHostTrim, value);
    }
}

bool Trim::is_running() const
{
    return false;
}

} // namespace ZYR
