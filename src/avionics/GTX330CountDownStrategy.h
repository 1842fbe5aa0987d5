#pragma once

#include <memory>

#include "avionics/GTX330PageStrategy.h"

namespace ZYR {

class IRatioProvider;
class ISound;

// Page 6: a count-down timer set digit by digit after CRSR (hh:mm:ss); at zero it sounds
// once, blinks "EXPIRED" and counts up again. CLR restores the time last entered.
class GTX330CountDownStrategy : public GTX330PageStrategy
{
public:
    GTX330CountDownStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& text_font,
                            const BitmapFont& cursor_font);
    ~GTX330CountDownStrategy() override;

    void update(float dt) override;
    void draw(int x, int y, int width, int height) override;
    void on_startstop_press() override;
    void on_clr_press() override;
    void on_crsr_press() override;
    void on_digit_press(unsigned digit) override;

    float get_remaining_time() const;
    bool is_expired() const;
    bool is_running() const;

private:
    const BitmapFont& mCursorFont;
    const IRatioProvider& mPower;
    std::unique_ptr<ISound> mExpiry;
    int mEntryPosition = 0;
    float mRemainingTime = 0.0f;
    float mBlink = 0.0f;
    float mPreset = 0.0f;
    bool mRunning = false;
    bool mExpired = false;
};

} // namespace ZYR
