/*
 * Runs the transponder's code screen between the host's radio data, the keys and six function
 * pages. Each update first runs the pages, then derives the display mode from the host's mode,
 * reads the code back unless one is being typed, times the reply light, handles ground and
 * lift-off, and finally switches pages. Key handlers change the local state and write finished
 * codes or modes to the host. Keys that the code entry does not use go to the current page.
 */
#include "avionics/GTX330CodeStrategy.h"

#include <cstdio>

#include "avionics/GTX330AltMonitorStrategy.h"
#include "avionics/GTX330CountDownStrategy.h"
#include "avionics/GTX330CountUpStrategy.h"
#include "avionics/GTX330FlightTimeStrategy.h"
#include "avionics/GTX330OatDaltStrategy.h"
#include "avionics/GTX330PaStrategy.h"
#include "avionics/GTX330SettingsStrategy.h"
#include "core/IRatioProvider.h"
#include "core/Random.h"
#include "host/BitmapFont.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// None of these four values means ground mode. That state lives only in mDisplayMode, and the host
// stays in altitude mode meanwhile.
const int mHostOff = 0;
const int mHostStandby = 1;
const int mHostOn = 2;
const int mHostAltitude = 3;
// In altitude mode on the ground this long, the display shows ground mode.
const float mGroundSeconds = 24.0f;

} // namespace

GTX330CodeStrategy::GTX330CodeStrategy(ISimAdapter& adapter, const GTX330SettingsStrategy& settings,
                                       const IRatioProvider& power, const BitmapFont& numbers_olive,
                                       const BitmapFont& numbers_black, const BitmapFont& letters_olive,
                                       const BitmapFont& letters_black)
    : GTX330Strategy(adapter)
    , mPaPage(new GTX330PaStrategy(adapter, letters_olive))
    , mFlightTimePage(new GTX330FlightTimeStrategy(adapter, power, letters_olive))
    , mAltMonitorPage(new GTX330AltMonitorStrategy(adapter, power, letters_olive))
    , mOatDaltPage(new GTX330OatDaltStrategy(adapter, letters_olive))
    , mCountUpPage(new GTX330CountUpStrategy(adapter, power, letters_olive))
    , mCountDownPage(new GTX330CountDownStrategy(adapter, power, letters_olive, letters_black))
    , mSettings(settings)
    , mNumbersOlive(numbers_olive)
    , mLettersOlive(letters_olive)
    , mNumbersBlack(numbers_black)
    , mLettersBlack(letters_black)
    , mPower(power)
{
    // Must agree with the initial mCurrentPageNumber of 1, since update compares only the number
    // when it decides on a switch.
    mCurrentPage = mPaPage.get();
}

GTX330CodeStrategy::~GTX330CodeStrategy() = default;

// Maps a page number to its object; a number outside 2 to 6 gives page 1, so the result is always
// a valid page.
GTX330Strategy& GTX330CodeStrategy::page(int number) const
{
    switch (number) {
        case 2:
            return *mFlightTimePage;
        case 3:
            return *mAltMonitorPage;
        case 4:
            return *mOatDaltPage;
        case 5:
            return *mCountUpPage;
        case 6:
            return *mCountDownPage;
        default:
            return *mPaPage;
    }
}

void GTX330CodeStrategy::update(float dt)
{
    // Every page runs in the background, shown or not.
    for (int number = 1; number <= GTX330PageStrategy::PAGES; ++number) {
        page(number).update(dt);
    }
    // Without power the screen falls back to page 1. The pointer and the number are changed
    // together.
    if (mPower.get_ratioprovider_value() <= 0.0f) {
        mCurrentPage = mPaPage.get();
        mCurrentPageNumber = 1;
    }
    ISimAdapter& adapter = get_adapter();
    mHostMode = adapter.get_int(DataId::cockpit_radios_transponder_mode);
    mIdent = adapter.get_int(DataId::cockpit_radios_transponder_id);
    const int host_code = adapter.get_int(DataId::cockpit_radios_transponder_code);

    switch (mHostMode) {
        case mHostOff:
            mDisplayMode = DISPLAY_NONE;
            break;
        case mHostStandby:
            mDisplayMode = DISPLAY_STANDBY;
            break;
        case mHostOn:
            mDisplayMode = DISPLAY_ON;
            break;
        case mHostAltitude:
            // Host altitude mode stands for two display modes, so a ground display already chosen
            // must survive this step. Coming from another mode, the display starts as altitude.
            if (mDisplayMode != DISPLAY_GROUND && mDisplayMode != DISPLAY_ALTITUDE) {
                mDisplayMode = DISPLAY_ALTITUDE;
            }
            break;
        // A host mode other than these four leaves the display mode as it was.
        default:
            break;
    }

    // During typing the host still holds the old code, and reading it back would wipe out the
    // digits entered so far.
    if (!mEntering) {
        GTX330SettingsStrategy::code_to_vect(host_code, mCodeDigits);
        // Only a code other than the VFR code is remembered, so the VFR key has something to
        // return to.
        if (GTX330SettingsStrategy::vect_to_code(mCodeDigits) != mSettings.get_vfr_code()) {
            for (int i = 0; i < 4; ++i) {
                mPreviousCode[i] = mCodeDigits[i];
            }
        }
    }

    if (mHostMode == mHostOn || mHostMode == mHostAltitude) {
        const double t = adapter.get_elapsed_time();
        // The light goes on within the second after mNextReplyTime and off once 1.5 s have passed.
        // Between 1.0 and 1.5 s neither branch applies, and the light keeps its state.
        if (mNextReplyTime < t && t < mNextReplyTime + 1.0) {
            mReplyShown = true;
        } else if (t > mNextReplyTime + 1.5) {
            mReplyShown = false;
            // The next reply is at least one second away: a draw whose remainder is 25 gives 2.5 +
            // 1.0 = 3.5 s from now.
            mNextReplyTime = t + static_cast<double>(Random::draw() % 40) / 10.0 + 1.0;
        }
    } else {
        mReplyShown = false;
    }

    const bool on_ground = adapter.get_int(DataId::flightmodel_failures_onground_any) != 0;
    // Counts only unbroken time on the ground with altitude shown. Lifting off or changing the
    // display mode starts the count again from zero.
    if (mDisplayMode == DISPLAY_ALTITUDE && on_ground) {
        mGroundTime += dt;
    } else {
        mGroundTime = 0.0f;
    }
    // Lift-off puts both the host and the display in altitude mode, whatever mode was set before,
    // standby included.
    if (mWasOnGround && !on_ground) {
        adapter.set_int(DataId::cockpit_radios_transponder_mode, mHostAltitude);
        mDisplayMode = DISPLAY_ALTITUDE;
    } else if (mGroundTime >= mGroundSeconds && mDisplayMode == DISPLAY_ALTITUDE) {
        mDisplayMode = DISPLAY_GROUND;
    }
    mWasOnGround = on_ground;

    // The altitude alert overrides the page's own request for as long as it lasts.
    const int wanted = mAltMonitorPage->is_alert() ? 3 : mCurrentPage->get_next_mode();
    // A request outside 1 to PAGES is ignored. The old page must be deactivated before the pointer
    // moves to the new one.
    if (wanted != mCurrentPageNumber && wanted >= 1 && wanted <= GTX330PageStrategy::PAGES) {
        mCurrentPageNumber = wanted;
        mCurrentPage->deactivate();
        mCurrentPage = &page(wanted);
    }
}

void GTX330CodeStrategy::write_code(const int digits[4])
{
    get_adapter().set_int(DataId::cockpit_radios_transponder_code, GTX330SettingsStrategy::vect_to_code(digits));
}

void GTX330CodeStrategy::on_digit_press(unsigned digit)
{
    // A page with focus, such as the count-down timer being set, takes all digits, 8 and 9
    // included.
    if (mCurrentPage->has_focus()) {
        mCurrentPage->on_digit_press(digit);
        return;
    }
    // Transponder codes are octal, so 8 and 9 are dropped without starting an entry.
    if (digit > 7) {
        return;
    }
    mEntering = true;
    if (mEntryPosition <= 3) {
        // Digits overwrite the shown code from the left: typing 4 over 1200 shows 4200, with the
        // next digit going to position 1.
        mCodeDigits[mEntryPosition] = static_cast<int>(digit);
        ++mEntryPosition;
    }
    // The host sees the code only after the fourth digit. Ending the entry lets update read it
    // back again.
    if (mEntryPosition > 3) {
        write_code(mCodeDigits);
        mEntryPosition = 0;
        mEntering = false;
    }
}

void GTX330CodeStrategy::on_alt_press()
{
    mDisplayMode = DISPLAY_ALTITUDE;
}

void GTX330CodeStrategy::on_vfr_press()
{
    // The key toggles: it sets the VFR code, or, if that is already shown, brings back the last
    // other code. With a VFR code of 7000 and 4321 shown, two presses give 7000 and then 4321.
    if (GTX330SettingsStrategy::vect_to_code(mCodeDigits) == mSettings.get_vfr_code()) {
        for (int i = 0; i < 4; ++i) {
            mCodeDigits[i] = mPreviousCode[i];
        }
    } else {
        GTX330SettingsStrategy::code_to_vect(mSettings.get_vfr_code(), mCodeDigits);
    }
    write_code(mCodeDigits);
}

void GTX330CodeStrategy::on_func_press()
{
    mCurrentPage->on_func_press();
}

void GTX330CodeStrategy::on_clr_press()
{
    if (!mEntering) {
        mCurrentPage->on_clr_press();
    } else if (mEntryPosition > 0) {
        // Only the cursor steps back; the digit under it stays until it is typed over. One more
        // press at the first position leaves the entry.
        --mEntryPosition;
    } else {
        mEntering = false;
    }
}

void GTX330CodeStrategy::on_crsr_press()
{
    if (mEntering) {
        // Cancels the entry without writing to the host, so the next update restores the host's
        // code over the typed digits.
        mEntering = false;
        mEntryPosition = 0;
    } else {
        mCurrentPage->on_crsr_press();
    }
}

void GTX330CodeStrategy::on_startstop_press()
{
    mCurrentPage->on_startstop_press();
}

void GTX330CodeStrategy::on_stdby_press()
{
    mDisplayMode = DISPLAY_STANDBY;
    // The host must change as well, because update derives the display mode from it and would undo
    // a change made only here.
    get_adapter().set_int(DataId::cockpit_radios_transponder_mode, mHostStandby);
}

void GTX330CodeStrategy::on_long_stdby_press()
{
    // The host replies in altitude mode while the panel shows ground.
    mDisplayMode = DISPLAY_GROUND;
    get_adapter().set_int(DataId::cockpit_radios_transponder_mode, mHostAltitude);
}

void GTX330CodeStrategy::draw(int x, int y, int width, int height)
{
    const int mid = y - height / 2;
    char text[16];
    std::snprintf(text, sizeof text, "%d%d%d%d", mCodeDigits[0], mCodeDigits[1], mCodeDigits[2], mCodeDigits[3]);
    const int w = mNumbersOlive.write(text, static_cast<unsigned>(x + 160), static_cast<unsigned>(y - 30));
    IGraphicsAdapter* g = graphics();
    if (mEntering) {
        set_blending_state();
        // The code's drawn width is split into four equal cells. With w 200 a cell is 50, so
        // position 2 puts the box from x + 265 to x + 315.
        const int cell = w / 4;
        const int left = x + mEntryPosition * cell;
        // The box goes over the digit first and the black cursor on top of it. Without a graphics
        // adapter only the text is drawn.
        if (g != nullptr) {
            g->draw_abs_rect(left + 165, y - 40, left + cell + 165, y - 140, HIGHLIGHT);
        }
        mNumbersBlack.write("_", static_cast<unsigned>(left + 205), static_cast<unsigned>(y - 30));
    }
    if (mIdent != 0) {
        mLettersOlive.write("IDENT", static_cast<unsigned>(x + 30), static_cast<unsigned>(y));
    }
    // Indexed by DisplayMode, so the order here must follow that enum.
    static const char* const labels[] = {"", "STDBY", "GND", "ON", "ALT"};
    if (mDisplayMode > DISPLAY_NONE && mDisplayMode <= DISPLAY_ALTITUDE) {
        mLettersOlive.write(labels[mDisplayMode], static_cast<unsigned>(x + 30), static_cast<unsigned>(mid + 30));
    }
    if (mReplyShown) {
        set_blending_state();
        if (g != nullptr) {
            g->draw_circle(x + 50, y - height + 36, 20, HIGHLIGHT);
        }
        mLettersBlack.write("R", static_cast<unsigned>(x + 40), static_cast<unsigned>(y - height + 65));
    }
    mCurrentPage->draw(x, y, width, height);
}

int GTX330CodeStrategy::get_display_mode() const
{
    return mDisplayMode;
}

int GTX330CodeStrategy::get_current_page_number() const
{
    return mCurrentPageNumber;
}

bool GTX330CodeStrategy::is_entering() const
{
    return mEntering;
}

bool GTX330CodeStrategy::is_reply_shown() const
{
    return mReplyShown;
}

// During an entry this is the partly typed code, which the host has not received yet.
int GTX330CodeStrategy::get_code() const
{
    return GTX330SettingsStrategy::vect_to_code(mCodeDigits);
}

GTX330FlightTimeStrategy& GTX330CodeStrategy::get_flight_time_page() const
{
    return *mFlightTimePage;
}

GTX330AltMonitorStrategy& GTX330CodeStrategy::get_alt_monitor_page() const
{
    return *mAltMonitorPage;
}

GTX330CountUpStrategy& GTX330CodeStrategy::get_count_up_page() const
{
    return *mCountUpPage;
}

GTX330CountDownStrategy& GTX330CodeStrategy::get_count_down_page() const
{
    return *mCountDownPage;
}

} // namespace ZYR
