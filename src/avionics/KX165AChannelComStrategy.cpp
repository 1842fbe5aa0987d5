/*
 * Lets the knobs walk through the stored channels and, after 5 s without a turn, writes the chosen
 * one to the host's standby frequency. The channel list is held by reference and has to outlive
 * this object. update() must run before a turn has any effect, since it fills in the size and the
 * empty state that toggle_channel() relies on.
 */
#include "avionics/KX165AChannelComStrategy.h"

#include "host/ISimAdapter.h"

namespace ZYR {

KX165AChannelComStrategy::KX165AChannelComStrategy(ISimAdapter& adapter, unsigned n, std::vector<int>& channels)
    : KX165AComStrategy(adapter, n)
    , mChannels(channels)
{
}

KX165AChannelComStrategy::~KX165AChannelComStrategy() = default;

void KX165AChannelComStrategy::update(float dt)
{
    KX165AComStrategy::update(dt);
    if (mSize < 0) {
        mSize = static_cast<int>(mChannels.size());
    }
    mEmpty = true;
    for (int i = 0; i < mSize; ++i) {
        if (is_stored(i)) {
            mEmpty = false;
            break;
        }
    }
    // Moves on from an empty slot to the next stored one. The mEmpty test comes first because with
    // nothing stored the loop would never end.
    if (!is_stored(mSelected) && !mEmpty) {
        while (!is_stored(mSelected)) {
            mSelected = mSelected + 1 >= mSize ? 0 : mSelected + 1;
        }
        mIdle = 0.0f;
    }
    mIdle += dt;
    if (is_stored(mSelected) && mIdle >= 5.0f) {
        get_adapter().set_int(get_standby_id(), mChannels[mSelected]);
    }
}

void KX165AChannelComStrategy::on_large_knob_change(bool up)
{
    KX165AComStrategy::on_large_knob_change(up);
    toggle_channel(up);
}

void KX165AChannelComStrategy::on_small_knob_change(bool up, bool pulled)
{
    KX165AComStrategy::on_small_knob_change(up, pulled);
    toggle_channel(up);
}

void KX165AChannelComStrategy::toggle_channel(bool up)
{
    if (mEmpty || mSize <= 0) {
        return;
    }
    // Skips empty slots and wraps: with only indexes 0 and 3 stored, two turns up go from 0 to 3
    // and back to 0.
    do {
        if (up) {
            mSelected = mSelected + 1 >= mSize ? 0 : mSelected + 1;
        } else {
            mSelected = mSelected <= 0 ? mSize - 1 : mSelected - 1;
        }
    } while (!is_stored(mSelected));
    mIdle = 0.0f;
}

int KX165AChannelComStrategy::get_active_freq() const
{
    return get_host_active();
}

int KX165AChannelComStrategy::get_stdby_freq() const
{
    return is_stored(mSelected) ? mChannels[mSelected] : -1;
}

float KX165AChannelComStrategy::get_channel_brightness() const
{
    return 1.0f;
}

int KX165AChannelComStrategy::get_channel() const
{
    return mSelected + 1;
}

bool KX165AChannelComStrategy::is_ch_on() const
{
    return true;
}

int KX165AChannelComStrategy::get_next_mode() const
{
    // With no channel stored the idle time still runs out, so the mode ends with the standby
    // frequency unchanged.
    return mIdle >= 5.0f ? PREVIOUS_MODE : 2;
}

void KX165AChannelComStrategy::deactivate()
{
    // Without this reset the next visit would begin with 5 s already used up and leave at once.
    KX165AComStrategy::deactivate();
    mIdle = 0.0f;
}

bool KX165AChannelComStrategy::is_stored(int index) const
{
    return index >= 0 && index < static_cast<int>(mChannels.size()) && mChannels[index] >= 0;
}

} // namespace ZYR
