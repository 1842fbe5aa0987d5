#pragma once

#include "avionics/KX165ANavStrategy.h"

namespace ZYR {

// The bearing to the station (to = true) or the radial from it, from the host's nav
// arrays at element 0 (unit 1) or 1; dashes without a signal.
class KX165ABearingNavStrategy : public KX165ANavStrategy
{
public:
    KX165ABearingNavStrategy(ISimAdapter& adapter, unsigned n, bool to);
    ~KX165ABearingNavStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up) override;
    int get_active_freq() const override;
    float get_stdby_brightness() const override;
    int get_obs() const override;
    float get_obs_brightness() const override;
    bool is_to_on() const override;
    bool is_from_on() const override;
    int get_next_mode() const override;
    void on_after_swap_press() override;

private:
    int mTo;
    int mElement;
};

} // namespace ZYR
