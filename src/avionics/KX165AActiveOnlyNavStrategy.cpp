/*
 * A NAV mode in which both knobs step the host's active frequency at once, while a standby
 * brightness of 0 keeps the standby field dark.
 */
#include "avionics/KX165AActiveOnlyNavStrategy.h"

namespace ZYR {

KX165AActiveOnlyNavStrategy::KX165AActiveOnlyNavStrategy(ISimAdapter& adapter, unsigned n)
    : KX165ANavStrategy(adapter, n)
{
}

KX165AActiveOnlyNavStrategy::~KX165AActiveOnlyNavStrategy() = default;

void KX165AActiveOnlyNavStrategy::on_large_knob_change(bool up)
{
    KX165ANavStrategy::on_large_knob_change(up);
    step_host(get_active_id(), true, up);
}

void KX165AActiveOnlyNavStrategy::on_small_knob_change(bool up)
{
    KX165ANavStrategy::on_small_knob_change(up);
    step_host(get_active_id(), false, up);
}

int KX165AActiveOnlyNavStrategy::get_active_freq() const
{
    return get_host_active();
}

float KX165AActiveOnlyNavStrategy::get_stdby_brightness() const
{
    return 0.0f;
}

int KX165AActiveOnlyNavStrategy::get_next_mode() const
{
    // The flip-flop is tested first, so it wins over MODE: it leads to mode 0, MODE leads to mode
    // 2, and 1 keeps this mode.
    if (get_swap_press_elapsed_time() > 0.0f) {
        return 0;
    }
    return get_mode_press_elapsed_time() > 0.0f ? 2 : 1;
}

} // namespace ZYR
