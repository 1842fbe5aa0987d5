/*
 * Shows the tuned station's magnetic bearing, or the opposite radial, in place of the standby
 * frequency. One class serves both modes: mTo picks the number, the TO or FR legend and the mode
 * that follows, while the knobs tune the active frequency.
 */
#include "avionics/KX165ABearingNavStrategy.h"

#include <cmath>

#include "host/ISimAdapter.h"

namespace ZYR {

KX165ABearingNavStrategy::KX165ABearingNavStrategy(ISimAdapter& adapter, unsigned n, bool to)
    : KX165ANavStrategy(adapter, n)
    , mTo(to ? 1 : 0)
    , mElement(n == 1 ? 0 : 1)
{
}

KX165ABearingNavStrategy::~KX165ABearingNavStrategy() = default;

void KX165ABearingNavStrategy::on_large_knob_change(bool up)
{
    KX165ANavStrategy::on_large_knob_change(up);
    step_host(get_active_id(), true, up);
}

void KX165ABearingNavStrategy::on_small_knob_change(bool up)
{
    KX165ANavStrategy::on_small_knob_change(up);
    step_host(get_active_id(), false, up);
}

int KX165ABearingNavStrategy::get_active_freq() const
{
    return get_host_active();
}

float KX165ABearingNavStrategy::get_stdby_brightness() const
{
    return 0.0f;
}

int KX165ABearingNavStrategy::get_obs() const
{
    const ISimAdapter& adapter = get_adapter();
    // A flag of 0 means no usable signal, and -1 makes the panel draw dashes instead of a number.
    if (adapter.get_int(DataId::cockpit2_radios_indicators_nav_flag_from_to_pilot, mElement) == 0) {
        return -1;
    }
    const int bearing = static_cast<int>(
        std::lround(adapter.get_float(DataId::cockpit2_radios_indicators_nav_bearing_deg_mag, mElement)));
    if (mTo != 0) {
        return bearing;
    }
    // The radial is the opposite direction, kept within 360: bearing 90 gives 270, and bearing 200
    // gives 20.
    const int radial = bearing + 180 <= 360 ? bearing + 180 : bearing - 180;
    return radial == 0 ? 360 : radial;
}

float KX165ABearingNavStrategy::get_obs_brightness() const
{
    return 1.0f;
}

bool KX165ABearingNavStrategy::is_to_on() const
{
    return mTo != 0;
}

bool KX165ABearingNavStrategy::is_from_on() const
{
    return mTo == 0;
}

int KX165ABearingNavStrategy::get_next_mode() const
{
    // MODE steps from the TO mode (3) to the FROM mode (4), and from there to mode 5; otherwise
    // the mode returns its own index.
    if (is_mode_released_after_press()) {
        return mTo != 0 ? 4 : 5;
    }
    return mTo != 0 ? 3 : 4;
}

void KX165ABearingNavStrategy::on_after_swap_press()
{
    swap_host_frequencies();
}

} // namespace ZYR
