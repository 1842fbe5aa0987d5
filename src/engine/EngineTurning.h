#pragma once

namespace ZYR {

class ISimAdapter;

// Whether an engine runs with its propeller at 400 rpm or more: below that the
// mixture has no say in its power.
class EngineTurning
{
public:
    EngineTurning() = delete;

    static bool is_running_above_400_rpm(const ISimAdapter& adapter, unsigned engine);
};

} // namespace ZYR
