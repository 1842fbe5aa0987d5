/*
 * Supplies the defaults, button timing and frequency arithmetic that the COM modes build on. The
 * panel passes in the button states, calls update() and then asks for the next mode; derived modes
 * override the getters and the press hooks. Frequencies are not stored here: each step or swap
 * reads the host's value and writes it back.
 */
#include "avionics/KX165AComStrategy.h"

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Both limits are in kHz. The upper one includes the kHz digits, so 136.975 is still inside and
// only a result of 137.000 or more wraps.
const int mLowestMhz = 118000;
const int mHighestKhz = 136999;

bool skipped_833(int khz)
{
    // Looks at the last two kHz digits, so 45, 145 and 995 all count as skipped.
    const int ending = khz % 100;
    return ending == 95 || ending == 45;
}

} // namespace

KX165AComStrategy::KX165AComStrategy(ISimAdapter& adapter, unsigned n)
    : mAdapter(adapter)
    , mNumber(n)
{
}

KX165AComStrategy::~KX165AComStrategy() = default;

void KX165AComStrategy::update(float dt)
{
    mElapsed += dt;
    mInactivity += dt;
    // Activity reported by either button restarts the inactivity time, just as a knob turn does.
    if (mChan.update(dt)) {
        mInactivity = 0.0f;
    }
    if (mSwap.update(dt)) {
        mInactivity = 0.0f;
    }
}

void KX165AComStrategy::on_large_knob_change(bool)
{
    mInactivity = 0.0f;
}

void KX165AComStrategy::on_small_knob_change(bool, bool)
{
    mInactivity = 0.0f;
}

int KX165AComStrategy::get_active_freq() const
{
    return -1;
}

int KX165AComStrategy::get_stdby_freq() const
{
    return -1;
}

float KX165AComStrategy::get_stdby_brightness() const
{
    return 1.0f;
}

float KX165AComStrategy::get_channel_brightness() const
{
    return 0.0f;
}

int KX165AComStrategy::get_channel() const
{
    return 1;
}

bool KX165AComStrategy::is_pg_on() const
{
    return false;
}

bool KX165AComStrategy::is_ch_on() const
{
    return false;
}

int KX165AComStrategy::get_next_mode() const
{
    return 0;
}

void KX165AComStrategy::deactivate()
{
    // Both buttons are reset so that a press made in this mode does not count again when the mode
    // is next entered.
    mSwap.reset();
    mChan.reset();
    mInactivity = 0.0f;
}

void KX165AComStrategy::on_after_chan_press() {}

void KX165AComStrategy::on_after_swap_press() {}

void KX165AComStrategy::set_chan_press(bool pressed)
{
    // The hook runs before this frame's update(), so a derived mode that checks the press time
    // there sees it as it stood after the previous update.
    if (mChan.set_pressed(pressed)) {
        on_after_chan_press();
    }
}

void KX165AComStrategy::set_swap_press(bool pressed)
{
    if (mSwap.set_pressed(pressed)) {
        on_after_swap_press();
    }
}

unsigned KX165AComStrategy::get_device_number() const
{
    return mNumber;
}

int KX165AComStrategy::increase_frequency(int f, int step) const
{
    const int khz = f % 1000;
    if (step == 1000) {
        const int result = f + 1000;
        // Wrapping keeps the kHz digits: 136.500 goes to 137.500, which becomes 500 + 118000 =
        // 118.500.
        return result > mHighestKhz ? result % 1000 + mLowestMhz : result;
    }
    if (step == 25) {
        // Rounds down to the 25 kHz grid before stepping: 118.030 goes to 118.050, and 118.990 to
        // 118.000 because the MHz part stays.
        const int grid = khz / 25 * 25;
        return f / 1000 * 1000 + (grid + 25 <= 999 ? grid + 25 : grid - 975);
    }
    if (step == 5) {
        int next = khz + 5;
        // From 118.040 the step lands on 45 and moves on to 118.050. From 118.990 it passes 995,
        // reaches 1000 and wraps to 118.000.
        if (skipped_833(next)) {
            next = khz + 10;
        }
        if (next > 999) {
            next -= 1000;
        }
        return f - khz + next;
    }
    return f;
}

int KX165AComStrategy::decrease_frequency(int f, int step) const
{
    const int khz = f % 1000;
    if (step == 1000) {
        const int result = f - 1000;
        // The mirror of the upward wrap: 118.500 goes to 117.500, which becomes 500 + 136000 =
        // 136.500.
        return result <= mLowestMhz - 1 ? result % 1000 + 136000 : result;
    }
    if (step == 25) {
        int grid = khz / 25 * 25 - 25;
        if (grid < 0) {
            grid += 1000;
        }
        return f / 1000 * 1000 + grid;
    }
    if (step == 5) {
        int next = khz - 5;
        // The wrap comes before the skip test, so 118.000 goes to 995 and then on to 118.990.
        if (next < 0) {
            next += 1000;
        }
        if (skipped_833(next)) {
            next -= 5;
        }
        return f - khz + next;
    }
    return f;
}

float KX165AComStrategy::get_elapsed_time() const
{
    return mElapsed;
}

float KX165AComStrategy::get_inactivity_time() const
{
    return mInactivity;
}

float KX165AComStrategy::get_chan_press_elapsed_time() const
{
    return mChan.get_press_time();
}

float KX165AComStrategy::get_swap_press_elapsed_time() const
{
    return mSwap.get_press_time();
}

bool KX165AComStrategy::is_swap_pressed() const
{
    return mSwap.is_pressed();
}

bool KX165AComStrategy::is_chan_pressed() const
{
    return mChan.is_pressed();
}

ISimAdapter& KX165AComStrategy::get_adapter() const
{
    return mAdapter;
}

DataId KX165AComStrategy::get_active_id() const
{
    // Any unit number other than 1 is treated as the second radio, here and for the standby
    // frequency.
    return mNumber == 1 ? DataId::cockpit2_radios_actuators_com1_frequency_hz_833
                        : DataId::cockpit2_radios_actuators_com2_frequency_hz_833;
}

DataId KX165AComStrategy::get_standby_id() const
{
    return mNumber == 1 ? DataId::cockpit2_radios_actuators_com1_standby_frequency_hz_833
                        : DataId::cockpit2_radios_actuators_com2_standby_frequency_hz_833;
}

int KX165AComStrategy::get_host_active() const
{
    return mAdapter.get_int(get_active_id());
}

int KX165AComStrategy::get_host_standby() const
{
    return mAdapter.get_int(get_standby_id());
}

int KX165AComStrategy::small_step(bool pulled)
{
    return pulled ? 5 : 25;
}

void KX165AComStrategy::step_host(DataId id, bool up, int step)
{
    const int f = mAdapter.get_int(id);
    mAdapter.set_int(id, up ? increase_frequency(f, step) : decrease_frequency(f, step));
}

void KX165AComStrategy::swap_host_frequencies()
{
    // Both values are read before either is written; otherwise the second write would copy back
    // the frequency just stored.
    const int active = get_host_active();
    const int standby = get_host_standby();
    mAdapter.set_int(get_active_id(), standby);
    mAdapter.set_int(get_standby_id(), active);
}

} // namespace ZYR
