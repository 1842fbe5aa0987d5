/*
 * Advances one seconds counter in update and lets the flip-flop and the knobs steer it. A hold
 * beyond 2 s freezes the counter for setting, knob turns then shift it and arm the count-down, and
 * a short press sets it running again.
 */
#include "avionics/KX165ATimerNavStrategy.h"

#include <algorithm>
#include <cmath>

namespace ZYR {

KX165ATimerNavStrategy::KX165ATimerNavStrategy(ISimAdapter& adapter, unsigned n)
    : KX165ANavStrategy(adapter, n)
{
}

KX165ATimerNavStrategy::~KX165ATimerNavStrategy() = default;

void KX165ATimerNavStrategy::update(float dt)
{
    KX165ANavStrategy::update(dt);
    mBlink.update(get_elapsed_time(), dt);
    if (mSetting) {
        return;
    }
    // Expiry leaves the timer at 0 and counting up, so the same value then measures the 15 s of
    // flashing.
    if (mCountingDown) {
        if (mTimer > 0.0f) {
            mTimer -= dt;
        }
        if (mTimer <= 0.0f) {
            mCountingDown = false;
            mExpired = true;
            mTimer = 0.0f;
        }
    } else {
        mTimer += dt;
        if (mTimer >= 15.0f) {
            mExpired = false;
        }
    }
    if (get_swap_press_elapsed_time() > 2.0f) {
        mSetting = true;
        mCountingDown = false;
        mExpired = false;
    }
}

// The first turn adds to the time already shown: 130 s plus one large step gives a count-down from
// 190 s. Dialling below zero stops at 0.
void KX165ATimerNavStrategy::add(float seconds)
{
    if (!mSetting) {
        return;
    }
    mTimer = std::max(0.0f, mTimer + seconds);
    mCountingDown = true;
}

void KX165ATimerNavStrategy::on_large_knob_change(bool up)
{
    KX165ANavStrategy::on_large_knob_change(up);
    add(up ? 60.0f : -60.0f);
}

void KX165ATimerNavStrategy::on_small_knob_change(bool up)
{
    KX165ANavStrategy::on_small_knob_change(up);
    const float step = is_knob_pulled() ? 1.0f : 10.0f;
    add(up ? step : -step);
}

int KX165ATimerNavStrategy::get_active_freq() const
{
    return get_host_active();
}

float KX165ATimerNavStrategy::get_stdby_brightness() const
{
    return 0.0f;
}

int KX165ATimerNavStrategy::get_et() const
{
    return static_cast<int>(std::lround(mTimer));
}

float KX165ATimerNavStrategy::get_et_brightness() const
{
    if (mExpired) {
        return mBlink.is_lit() ? 1.0f : 0.0f;
    }
    return 1.0f;
}

bool KX165ATimerNavStrategy::is_et_on() const
{
    return !mSetting || mBlink.is_lit();
}

int KX165ATimerNavStrategy::get_next_mode() const
{
    return is_mode_released_after_press() ? 0 : 5;
}

void KX165ATimerNavStrategy::on_after_swap_press()
{
    // A press of 2 s or longer does not leave setting, so the hold that entered it cannot end it
    // at once. If no knob was turned, the timer restarts from 0 and counts up.
    if (mSetting && get_swap_press_elapsed_time() < 2.0f) {
        if (!mCountingDown) {
            mTimer = 0.0f;
        }
        mSetting = false;
    }
}

} // namespace ZYR
