#pragma once

#include "avionics/BlinkLevel.h"
#include "avionics/KX165ANavStrategy.h"
#include "core/LowPassFilter.h"

namespace ZYR {

// The course deviation indicator: the needle over a dotted scale (or the word FLAG without
// a signal), the OBS course set with the pulled knob, and MODE held 2 s to centre it.
// Reads and writes the host's nav arrays at element 2 (unit 1) or 3.
class KX165ACdiNavStrategy : public KX165ANavStrategy
{
public:
    KX165ACdiNavStrategy(ISimAdapter& adapter, unsigned n);
    void update(float dt) override;
    ~KX165ACdiNavStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up) override;
    int get_active_freq() const override;
    float get_stdby_brightness() const override;
    int get_obs() const override;
    float get_obs_brightness() const override;
    bool is_obs_on() const override;
    bool is_loc() const override;
    bool is_arrow_up_on() const override;
    bool is_arrow_down_on() const override;
    bool is_arrow_left_on() const override;
    bool is_arrow_right_on() const override;
    int get_next_mode() const override;
    void deactivate() override;
    void on_after_swap_press() override;

private:
    void turn(bool large, bool up);
    void show_needle();
    void show_flag();

    LowPassFilter mFilter{30};
    int mElement;
    BlinkLevel mBlink;
    bool mArrowDown = false;
    bool mArrowUp = false;
    bool mLocalizer = false;
};

} // namespace ZYR
