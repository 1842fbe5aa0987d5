/*
 * Gives the NAV modes their common ground: two buttons, an inactivity clock, the deviation matrix,
 * frequency stepping and access to the host's radio. Time enters through update, and presses enter
 * through the two press setters, which call a hook that a mode can override. The display getters
 * return neutral defaults, so a mode overrides just what it shows. Frequencies aren't kept here;
 * each step or swap reads them from the host and writes them back.
 */
#include "avionics/KX165ANavStrategy.h"

#include "host/ISimAdapter.h"

namespace ZYR {

KX165ANavStrategy::KX165ANavStrategy(ISimAdapter& adapter, unsigned n)
    : mAdapter(adapter)
    , mNumber(n)
{
}

KX165ANavStrategy::~KX165ANavStrategy() = default;

void KX165ANavStrategy::update(float dt)
{
    // The clocks advance before the buttons are examined, so a button whose update returns true
    // leaves the inactivity time at exactly 0. The two tests are separate statements so that both
    // buttons get their dt.
    mElapsed += dt;
    mInactivity += dt;
    if (mMode.update(dt)) {
        mInactivity = 0.0f;
    }
    if (mSwap.update(dt)) {
        mInactivity = 0.0f;
    }
}

// The direction is ignored here. An override that doesn't call this version lets the inactivity
// clock run on while the knob is turned.
void KX165ANavStrategy::on_large_knob_change(bool)
{
    mInactivity = 0.0f;
}

void KX165ANavStrategy::on_small_knob_change(bool)
{
    mInactivity = 0.0f;
}

int KX165ANavStrategy::get_active_freq() const
{
    // Lies outside the tuning range of 10800 to 11795, so it can't be mistaken for a frequency.
    return -1;
}

int KX165ANavStrategy::get_stdby_freq() const
{
    return -1;
}

float KX165ANavStrategy::get_stdby_brightness() const
{
    return 1.0f;
}

int KX165ANavStrategy::get_et() const
{
    return 0;
}

int KX165ANavStrategy::get_obs() const
{
    return 0;
}

float KX165ANavStrategy::get_cdi_brightness() const
{
    return 0.0f;
}

float KX165ANavStrategy::get_et_brightness() const
{
    return 0.0f;
}

float KX165ANavStrategy::get_obs_brightness() const
{
    return 0.0f;
}

bool KX165ANavStrategy::is_to_on() const
{
    return false;
}

bool KX165ANavStrategy::is_from_on() const
{
    return false;
}

bool KX165ANavStrategy::is_et_on() const
{
    return false;
}

bool KX165ANavStrategy::is_obs_on() const
{
    return false;
}

bool KX165ANavStrategy::is_loc() const
{
    return false;
}

bool KX165ANavStrategy::is_arrow_up_on() const
{
    return false;
}

bool KX165ANavStrategy::is_arrow_down_on() const
{
    return false;
}

bool KX165ANavStrategy::is_arrow_left_on() const
{
    return false;
}

bool KX165ANavStrategy::is_arrow_right_on() const
{
    return false;
}

int KX165ANavStrategy::get_next_mode() const
{
    return 0;
}

// Clears the presses so that they don't carry over to the next use of this mode. The elapsed time,
// the matrix and the pulled flag are kept.
void KX165ANavStrategy::deactivate()
{
    mSwap.reset();
    mMode.reset();
    mInactivity = 0.0f;
}

void KX165ANavStrategy::on_after_mode_press() {}

void KX165ANavStrategy::on_after_swap_press() {}

void KX165ANavStrategy::set_cdi(unsigned row, unsigned column)
{
    // The indexes are unsigned, so a negative int passed by a caller becomes a huge value and
    // fails the same test. Valid rows are 0 to 4 and columns 0 to 30.
    if (row < CDI_ROWS && column < CDI_COLUMNS) {
        mCdi[row][column] = true;
    }
}

// set_cdi can only light a position, so a mode that draws a new pattern must call this first or
// the old one stays lit.
void KX165ANavStrategy::set_cdi_all_zero()
{
    for (auto& row : mCdi) {
        for (bool& led : row) {
            led = false;
        }
    }
}

bool KX165ANavStrategy::get_cdi_led(unsigned row, unsigned column) const
{
    // The bounds come first because && stops there, before the array is read out of range.
    return row < CDI_ROWS && column < CDI_COLUMNS && mCdi[row][column];
}

void KX165ANavStrategy::set_knob_pulled(bool pulled)
{
    mKnobPulled = pulled;
}

bool KX165ANavStrategy::is_knob_pulled() const
{
    return mKnobPulled;
}

void KX165ANavStrategy::set_mode_press(bool pressed)
{
    // The button takes its new state before the hook runs, so an override can already query it.
    if (mMode.set_pressed(pressed)) {
        on_after_mode_press();
    }
}

void KX165ANavStrategy::set_swap_press(bool pressed)
{
    if (mSwap.set_pressed(pressed)) {
        on_after_swap_press();
    }
}

unsigned KX165ANavStrategy::get_device_number() const
{
    return mNumber;
}

int KX165ANavStrategy::increase_frequency(int f, int step) const
{
    if (step == 1000) {
        // The step is in kHz but f is in units of 10 kHz, hence 100 for 1 MHz. The fraction
        // survives the wrap: 11795 gives 11895, which becomes 95 + 10800 = 10895.
        const int result = f + 100;
        return result >= 11800 ? result % 100 + 10800 : result;
    }
    if (step == 50) {
        const int khz = f % 100;
        // Only the last two digits change: 11030 becomes 11035, while 11095 wraps to 11000 and not
        // to 11100.
        return f - khz + (khz + 5 <= 99 ? khz + 5 : khz - 95);
    }
    return f;
}

int KX165ANavStrategy::decrease_frequency(int f, int step) const
{
    if (step == 1000) {
        const int result = f - 100;
        // Mirrors the upward wrap: 10810 gives 10710, which becomes 10 + 11700 = 11710.
        return result <= 10799 ? result % 100 + 11700 : result;
    }
    if (step == 50) {
        const int khz = f % 100;
        // 11000 wraps to 11095 and stays within the same MHz.
        return f - khz + (khz - 5 >= 0 ? khz - 5 : khz + 95);
    }
    return f;
}

float KX165ANavStrategy::get_elapsed_time() const
{
    return mElapsed;
}

float KX165ANavStrategy::get_inactivity_time() const
{
    return mInactivity;
}

float KX165ANavStrategy::get_mode_press_elapsed_time() const
{
    return mMode.get_press_time();
}

float KX165ANavStrategy::get_swap_press_elapsed_time() const
{
    return mSwap.get_press_time();
}

bool KX165ANavStrategy::is_swap_pressed() const
{
    return mSwap.is_pressed();
}

bool KX165ANavStrategy::is_mode_pressed() const
{
    return mMode.is_pressed();
}

ISimAdapter& KX165ANavStrategy::get_adapter() const
{
    return mAdapter;
}

DataId KX165ANavStrategy::get_active_id() const
{
    // Any number other than 1 selects the second radio, here and for the standby frequency.
    return mNumber == 1 ? DataId::cockpit2_radios_actuators_nav1_frequency_hz
                        : DataId::cockpit2_radios_actuators_nav2_frequency_hz;
}

DataId KX165ANavStrategy::get_standby_id() const
{
    return mNumber == 1 ? DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz
                        : DataId::cockpit2_radios_actuators_nav2_standby_frequency_hz;
}

int KX165ANavStrategy::get_host_active() const
{
    return mAdapter.get_int(get_active_id());
}

int KX165ANavStrategy::get_host_standby() const
{
    return mAdapter.get_int(get_standby_id());
}

bool KX165ANavStrategy::is_mode_released_after_press() const
{
    // Both tests are needed: the time shows that there was a press, and the button must be up
    // again.
    return mMode.get_press_time() > 0.0f && mMode.is_released();
}

void KX165ANavStrategy::step_host(DataId id, bool large, bool up)
{
    const int step = large ? 1000 : 50;
    // Reading the host's value at each step means a frequency changed elsewhere is the one stepped
    // from.
    const int f = mAdapter.get_int(id);
    mAdapter.set_int(id, up ? increase_frequency(f, step) : decrease_frequency(f, step));
}

void KX165ANavStrategy::swap_host_frequencies()
{
    // Both values are read before either is written; otherwise the first write would destroy the
    // active frequency and both would end up equal.
    const int active = get_host_active();
    const int standby = get_host_standby();
    mAdapter.set_int(get_active_id(), standby);
    mAdapter.set_int(get_standby_id(), active);
}

} // namespace ZYR
