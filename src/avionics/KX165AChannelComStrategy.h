#pragma once

#include <vector>

#include "avionics/KX165AComStrategy.h"

namespace ZYR {

// Recall of a stored channel: the knobs pick one, and 5 s without a turn make it the
// standby frequency and return to the previous mode. An entry below 0 is empty.
class KX165AChannelComStrategy : public KX165AComStrategy
{
public:
    KX165AChannelComStrategy(ISimAdapter& adapter, unsigned n, std::vector<int>& channels);
    void update(float dt) override;
    ~KX165AChannelComStrategy() override;

    void on_large_knob_change(bool up) override;
    void on_small_knob_change(bool up, bool pulled) override;
    int get_active_freq() const override;
    int get_stdby_freq() const override;
    float get_channel_brightness() const override;
    int get_channel() const override;
    bool is_ch_on() const override;
    int get_next_mode() const override;
    void deactivate() override;

    // One step of the selection, as a knob turn.
    void toggle_channel(bool up);

private:
    bool is_stored(int index) const;

    bool mEmpty = true;
    std::vector<int>& mChannels;
    int mSelected = 0;
    int mSize = -1;
    float mIdle = 0.0f;
};

} // namespace ZYR
