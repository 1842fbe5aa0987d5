#pragma once

#include "avionics/KX165ANavStrategy.h"

namespace ZYR {

// Only the active NAV frequency, tuned directly; the flip-flop and MODE leave at the press.
class KX165AActiveOnlyNavStrategy : public KX165ANavStrategy
{
public:
    KX165AActiveOnlyNavStrategy(ISimAdapter& adapter, unsigned n);
    ~KX165AActiveOnlyNavStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up) override;
    int get_active_freq() const override;
    float get_stdby_brightness() const override;
    int get_next_mode() const override;
};

} // namespace ZYR
