/*
 * Holds the screen's state and the ownership of its pages. The six pages belong to this object,
 * and one plain pointer selects which of them is drawn and gets the keys. The settings, power
 * source and fonts are kept as references, so they must outlive it. The host's mode and the
 * displayed mode are separate fields because one host mode can be shown in two ways.
 */
#pragma once

#include <memory>

#include "avionics/GTX330Strategy.h"

namespace ZYR {

class BitmapFont;
class GTX330AltMonitorStrategy;
class GTX330CountDownStrategy;
class GTX330CountUpStrategy;
class GTX330FlightTimeStrategy;
class GTX330OatDaltStrategy;
class GTX330PaStrategy;
class GTX330SettingsStrategy;
class IRatioProvider;

// The transponder's normal screen: the squawk code typed digit by digit, the VFR code key,
// the reply mode with the reply and ident lights, and one of six function pages on its
// right half. It reads and writes the host's code and mode itself.
class GTX330CodeStrategy : public GTX330Strategy
{
public:
    // The values index the label table in draw, so renumbering or inserting a mode means changing
    // that table too.
    enum DisplayMode {
        DISPLAY_NONE = 0,
        DISPLAY_STANDBY = 1,
        DISPLAY_GROUND = 2,
        DISPLAY_ON = 3,
        DISPLAY_ALTITUDE = 4
    };

    GTX330CodeStrategy(ISimAdapter& adapter, const GTX330SettingsStrategy& settings, const IRatioProvider& power,
                       const BitmapFont& numbers_olive, const BitmapFont& numbers_black,
                       const BitmapFont& letters_olive, const BitmapFont& letters_black);
    // Defined in the source file, where the page classes are complete; unique_ptr cannot delete a
    // class that is only declared.
    ~GTX330CodeStrategy() override;

    void update(float dt) override;
    void on_digit_press(unsigned digit) override;
    void on_alt_press() override;
    void on_vfr_press() override;
    void on_func_press() override;
    void on_clr_press() override;
    void on_crsr_press() override;
    void on_startstop_press() override;
    void on_stdby_press() override;
    void on_long_stdby_press() override;
    void draw(int x, int y, int width, int height) override;

    int get_display_mode() const;
    int get_current_page_number() const;
    bool is_entering() const;
    bool is_reply_shown() const;
    // The code shown, as one number.
    int get_code() const;
    // The four page references stay valid only as long as this screen exists.
    GTX330FlightTimeStrategy& get_flight_time_page() const;
    GTX330AltMonitorStrategy& get_alt_monitor_page() const;
    GTX330CountUpStrategy& get_count_up_page() const;
    GTX330CountDownStrategy& get_count_down_page() const;

private:
    GTX330Strategy& page(int number) const;
    void write_code(const int digits[4]);

    // Points into one of the pages below, owns nothing, and is not null once the constructor has
    // run.
    GTX330Strategy* mCurrentPage = nullptr;
    std::unique_ptr<GTX330PaStrategy> mPaPage;
    std::unique_ptr<GTX330FlightTimeStrategy> mFlightTimePage;
    std::unique_ptr<GTX330AltMonitorStrategy> mAltMonitorPage;
    std::unique_ptr<GTX330OatDaltStrategy> mOatDaltPage;
    std::unique_ptr<GTX330CountUpStrategy> mCountUpPage;
    std::unique_ptr<GTX330CountDownStrategy> mCountDownPage;
    const GTX330SettingsStrategy& mSettings;
    // Must change together with mCurrentPage.
    int mCurrentPageNumber = 1;
    const BitmapFont& mNumbersOlive;
    const BitmapFont& mLettersOlive;
    const BitmapFont& mNumbersBlack;
    const BitmapFont& mLettersBlack;
    const IRatioProvider& mPower;
    float mGroundTime = 0.0f;
    int mPreviousCode[4] = {1, 2, 0, 0};
    int mCodeDigits[4] = {1, 2, 0, 0};
    int mHostMode = 0;
    int mDisplayMode = DISPLAY_NONE;
    int mIdent = 0;
    // Index of the next digit to type, 0 to 3 between key presses.
    int mEntryPosition = 0;
    // In the host's elapsed seconds, not a countdown.
    double mNextReplyTime = 0.0;
    bool mReplyShown = false;
    bool mEntering = false;
    // Starts true, so a flight that begins in the air counts as a lift-off on the first update.
    bool mWasOnGround = true;
};

} // namespace ZYR
