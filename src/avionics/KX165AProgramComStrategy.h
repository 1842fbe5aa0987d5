#pragma once

#include <vector>

#include "avionics/BlinkLevel.h"
#include "avionics/KX165AComStrategy.h"

namespace ZYR {

// Editing the stored channels: the flip-flop switches between choosing a channel and
// editing its frequency, which blinks; stepping past either end empties the channel.
// Nothing reaches the host from here.
class KX165AProgramComStrategy : public KX165AComStrategy
{
public:
    KX165AProgramComStrategy(ISimAdapter& adapter, unsigned n, std::vector<int>& channels);
    void update(float dt) override;
    ~KX165AProgramComStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up, bool pulled) override;
    int get_active_freq() const override;
    int get_stdby_freq() const override;
    float get_stdby_brightness() const override;
    float get_channel_brightness() const override;
    int get_channel() const override;
    bool is_pg_on() const override;
    int get_next_mode() const override;
    void on_after_swap_press() override;

private:
    int size() const;

    std::vector<int>& mChannels;
    int mSelected = 0;
    int mSize = -1;
    BlinkLevel mBlink;
    bool mChoosing = true;
};

} // namespace ZYR
