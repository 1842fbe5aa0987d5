/*
 * Each knob turn first runs the base strategy's handler and then steps the host's active
 * frequency, while the standby readout is given zero brightness.
 */
#include "avionics/KX165AActiveOnlyComStrategy.h"

namespace ZYR {

KX165AActiveOnlyComStrategy::KX165AActiveOnlyComStrategy(ISimAdapter& adapter, unsigned n)
    : KX165AComStrategy(adapter, n)
{
}

KX165AActiveOnlyComStrategy::~KX165AActiveOnlyComStrategy() = default;

void KX165AActiveOnlyComStrategy::on_large_knob_change(bool up)
{
    KX165AComStrategy::on_large_knob_change(up);
    step_host(get_active_id(), up, 1000);
}

void KX165AActiveOnlyComStrategy::on_small_knob_change(bool up, bool pulled)
{
    KX165AComStrategy::on_small_knob_change(up, pulled);
    step_host(get_active_id(), up, small_step(pulled));
}

int KX165AActiveOnlyComStrategy::get_active_freq() const
{
    return get_host_active();
}

float KX165AActiveOnlyComStrategy::get_stdby_brightness() const
{
    return 0.0f;
}

int KX165AActiveOnlyComStrategy::get_next_mode() const
{
    // The swap press wins over the channel button. Holding that button for 2 s gives mode 3, a
    // shorter press gives 2 once released, and otherwise the mode stays 1.
    if (get_swap_press_elapsed_time() > 0.0f) {
        return 0;
    }
    if (is_chan_pressed()) {
        return get_chan_press_elapsed_time() >= 2.0f ? 3 : 1;
    }
    return get_chan_press_elapsed_time() > 0.0f ? 2 : 1;
}

} // namespace ZYR
