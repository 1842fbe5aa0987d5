#pragma once

#include "core/GeneralSettings.h"
#include "core/system/SimulationFrame.h"

namespace ZYR {

class ISimAdapter;

// The gates every wear, damage and job shares. Inline: every part asks them every frame.
class SimulationState
{
public:
    SimulationState() = delete;

    // Paused, or the host's replay mode is on: nothing wears and no job moves.
    static bool is_halted(const ISimAdapter& adapter)
    {
        const SimulationFrame* frame = SimulationFrame::current();
        if (frame != nullptr && frame->is_of(adapter)) {
            return frame->is_halted();
        }
        return is_host_halted(adapter);
    }
    // The user setting that lets damages and low-status or random failures act.
    static bool damages_on() { return GeneralSettings::get_instance()->get_setting(SettingsId::damages_on); }
    // Damages on and the simulation running.
    static bool damages_act(const ISimAdapter& adapter) { return damages_on() && !is_halted(adapter); }

private:
    // The host's own pause and replay state, read now.
    static bool is_host_halted(const ISimAdapter& adapter);
};

} // namespace ZYR
