/*
 * Runs a timer that is typed in, counts to zero, and then measures the time since it expired. The
 * digits build the time directly in mRemainingTime, and the last one also stores it as the preset
 * that the clear key restores. Update moves the time only while the timer is running and powered.
 * Focus decides whether this page or the code screen gets the digits.
 */
#include "avionics/GTX330CountDownStrategy.h"

#include "avionics/PartSounds.h"
#include "core/IRatioProvider.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Seconds per digit of "hh:mm:ss", tens of hours first.
const float mWeights[] = {36000.0f, 3600.0f, 600.0f, 60.0f, 10.0f, 1.0f};
// Must match the length of mWeights; the last digit's index is derived from it.
const int mDigits = 6;

} // namespace

GTX330CountDownStrategy::GTX330CountDownStrategy(ISimAdapter& adapter, const IRatioProvider& power,
                                                 const BitmapFont& text_font, const BitmapFont& cursor_font)
    : GTX330PageStrategy(adapter, text_font, 6)
    , mCursorFont(cursor_font)
    , mPower(power)
{
}

GTX330CountDownStrategy::~GTX330CountDownStrategy() = default;

void GTX330CountDownStrategy::update(float dt)
{
    if (!mExpiry) {
        mExpiry = PartSounds::create_named(get_adapter(), "garmin/timer_expired.wav", EQUALIZER_NONE);
    }
    // Power loss clears the time and the running state but keeps mPreset, so the clear key can
    // still bring it back.
    if (mPower.get_ratioprovider_value() <= 0.0f) {
        mRunning = false;
        mRemainingTime = 0.0f;
        mExpired = false;
        clear_next_request();
    } else if (mRunning) {
        // The sign flips at expiry, so the same field then shows the time elapsed since zero.
        mRemainingTime += mExpired ? dt : -dt;
        // With 0.01 s left and a dt of 0.02 the result is -0.01, which is set to 0. The mExpired
        // flag keeps the sound from playing again.
        if (mRemainingTime <= 0.0f && !mExpired) {
            mRemainingTime = 0.0f;
            mExpired = true;
            if (mExpiry) {
                mExpiry->play(false);
            }
        }
    }
    step_blink(mBlink, dt);
}

void GTX330CountDownStrategy::draw(int x, int y, int width, int height)
{
    const int right = x + width;
    const int mid = y - height / 2;
    const int left = right - 250;
    if (!mExpired) {
        write("COUNT DOWN", right - 270, mid + 50);
    } else if (mBlink > 0.5f) {
        // The word is drawn only in one half of the blink, while the normal title is steady.
        write("EXPIRED", right - 230, mid + 50);
    }
    write(format_time(mRemainingTime).c_str(), left, mid + 10, 0.8f);
    if (has_focus()) {
        const int p = mEntryPosition;
        set_blending_state();
        if (IGraphicsAdapter* g = graphics()) {
            g->draw_abs_rect(left + 30 * p - 2, mid - 10, left + 30 * p + 30, mid - 65, HIGHLIGHT);
        }
        mCursorFont.write("_", static_cast<unsigned>(left + 30 * p), static_cast<unsigned>(mid + 10), 0.8f, 0, 1.0f);
    }
}

void GTX330CountDownStrategy::on_startstop_press()
{
    mRunning = !mRunning;
}

void GTX330CountDownStrategy::on_clr_press()
{
    mRemainingTime = mPreset;
    mExpired = false;
}

void GTX330CountDownStrategy::on_crsr_press()
{
    if (has_focus()) {
        blur();
    } else {
        focus();
    }
}

void GTX330CountDownStrategy::on_digit_press(unsigned digit)
{
    mExpired = false;
    if (!has_focus()) {
        mEntryPosition = 0;
        return;
    }
    const int p = mEntryPosition;
    // The first digit starts from zero, so nothing of the old time is left in the sum.
    if (p == 0) {
        mRemainingTime = 0.0f;
    }
    // Each digit adds its place value: 0, 1, 3, 0, 0, 0 gives 3600 + 3 * 600 = 5400 s, or
    // 01:30:00.
    mRemainingTime += static_cast<float>(digit) * (p < mDigits ? mWeights[p] : 1.0f);
    ++mEntryPosition;
    // The sixth digit ends the entry, and giving up focus returns the digit keys to the code
    // screen.
    if (p == mDigits - 1) {
        mEntryPosition = 0;
        mPreset = mRemainingTime;
        blur();
    }
}

float GTX330CountDownStrategy::get_remaining_time() const
{
    return mRemainingTime;
}

bool GTX330CountDownStrategy::is_expired() const
{
    return mExpired;
}

bool GTX330CountDownStrategy::is_running() const
{
    return mRunning;
}

} // namespace ZYR
