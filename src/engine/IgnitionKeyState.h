#pragma once

#include <string>

namespace ZYR {

class IDataProvider;
class IDataReceiver;
class ISimAdapter;

// The host magneto key of one engine in the saved state.
class IgnitionKeyState
{
public:
    IgnitionKeyState() = delete;

    static std::string key(unsigned engine, const char* item);
    static void save(const ISimAdapter& adapter, unsigned engine, IDataReceiver& receiver);
    static void load(ISimAdapter& adapter, unsigned engine, const IDataProvider& provider);
};

} // namespace ZYR
