#pragma once

#include "avionics/KX165AComStrategy.h"

namespace ZYR {

// Both frequencies shown; the knobs tune the standby one and a short flip-flop press swaps.
class KX165AActiveStandbyComStrategy : public KX165AComStrategy
{
public:
    KX165AActiveStandbyComStrategy(ISimAdapter& adapter, unsigned n);
    ~KX165AActiveStandbyComStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up, bool pulled) override;
    int get_active_freq() const override;
    int get_stdby_freq() const override;
    int get_next_mode() const override;
    void on_after_swap_press() override;
};

} // namespace ZYR
