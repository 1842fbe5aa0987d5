#pragma once

namespace ZYR {

class ISimAdapter;

// The gates every wear, damage and job shares.
class SimulationState
{
public:
    SimulationState() = delete;

    // Paused, or the host's replay mode is on: nothing wears and no job moves.
    static bool is_halted(const ISimAdapter& adapter);
    // The user setting that lets damages and low-status or random failures act.
    static bool damages_on();
    // Damages on and the simulation running.
    static bool damages_act(const ISimAdapter& adapter);
};

} // namespace ZYR
