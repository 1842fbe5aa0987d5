/*
 * Tunes the host's standby NAV frequency with both knobs and shows it beside the active one, while
 * the length of a flip-flop press decides between swapping and changing mode.
 */
#include "avionics/KX165AActiveStandbyNavStrategy.h"

namespace ZYR {

KX165AActiveStandbyNavStrategy::KX165AActiveStandbyNavStrategy(ISimAdapter& adapter, unsigned n)
    : KX165ANavStrategy(adapter, n)
{
}

KX165AActiveStandbyNavStrategy::~KX165AActiveStandbyNavStrategy() = default;

void KX165AActiveStandbyNavStrategy::on_large_knob_change(bool up)
{
    KX165ANavStrategy::on_large_knob_change(up);
    step_host(get_standby_id(), true, up);
}

void KX165AActiveStandbyNavStrategy::on_small_knob_change(bool up)
{
    KX165ANavStrategy::on_small_knob_change(up);
    step_host(get_standby_id(), false, up);
}

int KX165AActiveStandbyNavStrategy::get_active_freq() const
{
    return get_host_active();
}

int KX165AActiveStandbyNavStrategy::get_stdby_freq() const
{
    return get_host_standby();
}

int KX165AActiveStandbyNavStrategy::get_next_mode() const
{
    if (get_swap_press_elapsed_time() >= 2.0f) {
        return 1;
    }
    return is_mode_released_after_press() ? 2 : 0;
}

void KX165AActiveStandbyNavStrategy::on_after_swap_press()
{
    // A press of 2 s or more makes get_next_mode() choose mode 1, so it must not swap as well; 1.9
    // s still swaps.
    if (get_swap_press_elapsed_time() < 2.0f) {
        swap_host_frequencies();
    }
}

} // namespace ZYR
