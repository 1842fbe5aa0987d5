#pragma once

namespace ZYR {

class IDataReceiver;
class IDataProvider;

// Persistent state through the key/value store: each object writes and reads its own keys only.
class IStateful
{
public:
    virtual void save_state(IDataReceiver& receiver) const = 0;
    virtual void load_state(const IDataProvider& provider) = 0;
    virtual ~IStateful() = default;
};

} // namespace ZYR
