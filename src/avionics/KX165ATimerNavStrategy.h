#pragma once

#include "avionics/BlinkLevel.h"
#include "avionics/KX165ANavStrategy.h"

namespace ZYR {

// The flight timer: it counts up, or down from a time set with the knobs after holding the
// flip-flop 2 s, and flashes for 15 s after a count-down ends. It runs in every NAV mode.
class KX165ATimerNavStrategy : public KX165ANavStrategy
{
public:
    KX165ATimerNavStrategy(ISimAdapter& adapter, unsigned n);
    void update(float dt) override;
    ~KX165ATimerNavStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up) override;
    int get_active_freq() const override;
    float get_stdby_brightness() const override;
    int get_et() const override;
    float get_et_brightness() const override;
    bool is_et_on() const override;
    int get_next_mode() const override;
    void on_after_swap_press() override;

private:
    void add(float seconds);

    float mTimer = 0.0f;
    BlinkLevel mBlink;
    bool mSetting = false;
    bool mCountingDown = false;
    bool mExpired = false;
};

} // namespace ZYR
