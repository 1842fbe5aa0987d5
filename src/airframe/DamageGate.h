#pragma once

namespace ZYR {

class ISimAdapter;

// Whether damages count now: the user's damages setting is on and the host is
// neither paused nor replaying.
class DamageGate
{
public:
    DamageGate() = delete;

    static bool open(const ISimAdapter& adapter);
};

} // namespace ZYR
