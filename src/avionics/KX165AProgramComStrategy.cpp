/*
 * Edits the stored COM channels with the knobs, in two states that the flip-flop button toggles.
 * While choosing, the small knob moves the selection; otherwise both knobs change the selected
 * entry directly in the owner's list. Entries are in kHz, and a negative one is empty. The part
 * that the knobs act on is the one that blinks.
 */
#include "avionics/KX165AProgramComStrategy.h"

namespace ZYR {

namespace {

const int mLowest = 118000;
const int mHighest = 136999;

} // namespace

// Keeps a reference to the caller's list and not a copy, so the list must outlive this mode.
KX165AProgramComStrategy::KX165AProgramComStrategy(ISimAdapter& adapter, unsigned n, std::vector<int>& channels)
    : KX165AComStrategy(adapter, n)
    , mChannels(channels)
{
}

KX165AProgramComStrategy::~KX165AProgramComStrategy() = default;

void KX165AProgramComStrategy::update(float dt)
{
    KX165AComStrategy::update(dt);
    // A negative size means not yet measured. The count is fixed at the first update, and until
    // then size() reads the list itself.
    if (mSize < 0) {
        mSize = static_cast<int>(mChannels.size());
    }
    mBlink.update(get_elapsed_time(), dt);
}

int KX165AProgramComStrategy::size() const
{
    return mSize < 0 ? static_cast<int>(mChannels.size()) : mSize;
}

void KX165AProgramComStrategy::on_small_knob_change(bool up, bool pulled)
{
    KX165AComStrategy::on_small_knob_change(up, pulled);
    const int count = size();
    if (count <= 0) {
        return;
    }
    if (mChoosing) {
        mSelected += up ? 1 : -1;
        // The selection wraps at both ends: with 32 channels, up from index 31 gives 0 and down
        // from 0 gives 31.
        if (mSelected >= count) {
            mSelected = 0;
        } else if (mSelected < 0) {
            mSelected = count - 1;
        }
        return;
    }
    const int step = small_step(pulled);
    int& entry = mChannels[mSelected];
    // Empty sits between the top and the bottom of the band, so turning up enters at the lowest
    // frequency and turning down near the highest.
    if (entry < 0) {
        entry = up ? mLowest : (pulled ? 136990 : 136975);
    } else if (up) {
        // Passing the limit empties the entry: with a step of 25, 136975 would reach 137000, above
        // 136999, so it becomes -1.
        entry = entry + step > mHighest ? -1 : increase_frequency(entry, step);
    } else {
        entry = entry - step < mLowest ? -1 : decrease_frequency(entry, step);
    }
}

void KX165AProgramComStrategy::on_large_knob_change(bool up)
{
    KX165AComStrategy::on_large_knob_change(up);
    if (mChoosing || size() <= 0) {
        return;
    }
    int& entry = mChannels[mSelected];
    if (entry < 0) {
        // Going through empty loses the fraction: 118500 turned down becomes -1, and the next step
        // down gives 136000.
        entry = up ? mLowest : 136000;
    } else if (up) {
        entry = entry + 1000 > mHighest ? -1 : increase_frequency(entry, 1000);
    } else {
        entry = entry - 1000 < mLowest ? -1 : decrease_frequency(entry, 1000);
    }
}

int KX165AProgramComStrategy::get_active_freq() const
{
    return get_host_active();
}

int KX165AProgramComStrategy::get_stdby_freq() const
{
    // The bounds test covers an empty list, which then reads like an empty channel.
    return mSelected < static_cast<int>(mChannels.size()) ? mChannels[mSelected] : -1;
}

float KX165AProgramComStrategy::get_stdby_brightness() const
{
    return mChoosing ? 1.0f : mBlink.get_level();
}

float KX165AProgramComStrategy::get_channel_brightness() const
{
    return mChoosing ? mBlink.get_level() : 1.0f;
}

int KX165AProgramComStrategy::get_channel() const
{
    return mSelected + 1;
}

bool KX165AProgramComStrategy::is_pg_on() const
{
    return true;
}

int KX165AProgramComStrategy::get_next_mode() const
{
    // A CHAN press or an inactivity time of 20 or more asks for the mode used before this one.
    if (get_chan_press_elapsed_time() > 0.0f || get_inactivity_time() >= 20.0f) {
        return PREVIOUS_MODE;
    }
    return 3;
}

void KX165AProgramComStrategy::on_after_swap_press()
{
    // Here the button only switches between choosing and editing; no host frequencies are
    // exchanged.
    mChoosing = !mChoosing;
}

} // namespace ZYR
