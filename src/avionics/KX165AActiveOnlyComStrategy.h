#pragma once

#include "avionics/KX165AComStrategy.h"

namespace ZYR {

// Only the active frequency, tuned directly by the knobs; the flip-flop returns to
// active/standby at its press.
class KX165AActiveOnlyComStrategy : public KX165AComStrategy
{
public:
    KX165AActiveOnlyComStrategy(ISimAdapter& adapter, unsigned n);
    ~KX165AActiveOnlyComStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up, bool pulled) override;
    int get_active_freq() const override;
    float get_stdby_brightness() const override;
    int get_next_mode() const override;
};

} // namespace ZYR
