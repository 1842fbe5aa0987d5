/*
 * Tunes the host's standby COM frequency with both knobs and shows it beside the active one, while
 * the length of a button press decides between swapping and changing mode.
 */
#include "avionics/KX165AActiveStandbyComStrategy.h"

namespace ZYR {

KX165AActiveStandbyComStrategy::KX165AActiveStandbyComStrategy(ISimAdapter& adapter, unsigned n)
    : KX165AComStrategy(adapter, n)
{
}

KX165AActiveStandbyComStrategy::~KX165AActiveStandbyComStrategy() = default;

void KX165AActiveStandbyComStrategy::on_large_knob_change(bool up)
{
    KX165AComStrategy::on_large_knob_change(up);
    step_host(get_standby_id(), up, 1000);
}

void KX165AActiveStandbyComStrategy::on_small_knob_change(bool up, bool pulled)
{
    KX165AComStrategy::on_small_knob_change(up, pulled);
    step_host(get_standby_id(), up, small_step(pulled));
}

int KX165AActiveStandbyComStrategy::get_active_freq() const
{
    return get_host_active();
}

int KX165AActiveStandbyComStrategy::get_stdby_freq() const
{
    return get_host_standby();
}

int KX165AActiveStandbyComStrategy::get_next_mode() const
{
    if (get_swap_press_elapsed_time() > 2.0f) {
        return 1;
    }
    // CHAN held for 2 s opens mode 3 while it is still down. A shorter press is judged once the
    // button is up, so 0.4 s gives mode 0 until the release and then mode 2.
    if (is_chan_pressed()) {
        return get_chan_press_elapsed_time() >= 2.0f ? 3 : 0;
    }
    return get_chan_press_elapsed_time() > 0.0f ? 2 : 0;
}

void KX165AActiveStandbyComStrategy::on_after_swap_press()
{
    if (get_swap_press_elapsed_time() < 2.0f) {
        swap_host_frequencies();
    }
}

} // namespace ZYR
