#pragma once

namespace ZYR {

class ISimAdapter;

// What the ground-handling parts ask of the host's engines.
class EnginesStarted
{
public:
    EnginesStarted() = delete;

    // Any of the aircraft's engines runs.
    static bool any_running(const ISimAdapter& adapter);
    // One runs now, or the flight was started with engines running: ropes
    // and chocks cannot be in place then.
    static bool check(const ISimAdapter& adapter);
};

} // namespace ZYR
