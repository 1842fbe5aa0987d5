#pragma once

#include "avionics/KX165ANavStrategy.h"

namespace ZYR {

// Both NAV frequencies; the knobs tune the standby one and a short flip-flop press swaps.
class KX165AActiveStandbyNavStrategy : public KX165ANavStrategy
{
public:
    KX165AActiveStandbyNavStrategy(ISimAdapter& adapter, unsigned n);
    ~KX165AActiveStandbyNavStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up) override;
    int get_active_freq() const override;
    int get_stdby_freq() const override;
    int get_next_mode() const override;
    void on_after_swap_press() override;
};

} // namespace ZYR
