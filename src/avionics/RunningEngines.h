#pragma once

namespace ZYR {

class ISimAdapter;

// Whether any of the host's engines runs, scanned in engine order up to the first that does.
class RunningEngines
{
public:
    RunningEngines() = delete;

    // The host's engine count is read at each call.
    static bool any(const ISimAdapter& adapter);
    // Over engines 0 to count - 1; none with a count of 0 or less.
    static bool any(const ISimAdapter& adapter, int count);
};

} // namespace ZYR
