/*
 * Edits a four-digit VFR code with a focus flag, a cursor position and a digit buffer. CRSR
 * reloads the buffer from the stored code and toggles the focus; digit keys then overwrite it from
 * the left. The fourth digit packs the buffer into the stored code and drops the focus, so
 * get_vfr_code never returns a half-typed value.
 */
#include "avionics/GTX330SettingsStrategy.h"

#include <cstdio>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "host/BitmapFont.h"
#include "host/IGraphicsAdapter.h"

namespace ZYR {

namespace {

const char* const mVfrCodeKey = "system.avionics.gtx330.vfrcode";

} // namespace

GTX330SettingsStrategy::GTX330SettingsStrategy(ISimAdapter& adapter, const BitmapFont& letters_olive,
                                               const BitmapFont& letters_black)
    : GTX330Strategy(adapter)
    , mLettersOlive(letters_olive)
    , mLettersBlack(letters_black)
{
}

GTX330SettingsStrategy::~GTX330SettingsStrategy() = default;

void GTX330SettingsStrategy::update(float) {}

void GTX330SettingsStrategy::on_digit_press(unsigned digit)
{
    // A squawk digit is octal: 8 and 9 are ignored here as on the code screen.
    if (!has_focus() || digit > 7) {
        return;
    }
    // The position runs from 0 to 3 while editing and rests at 4 after the last digit until CRSR
    // resets it, which keeps writes inside the array.
    if (mEntryPosition <= 3) {
        mEntryDigits[mEntryPosition] = static_cast<int>(digit);
        ++mEntryPosition;
    }
    if (mEntryPosition > 3) {
        mVfrCode = vect_to_code(mEntryDigits);
        blur();
    }
}

void GTX330SettingsStrategy::on_crsr_press()
{
    // Done when starting and when cancelling, so an abandoned entry leaves no digits behind for
    // the next one.
    mEntryPosition = 0;
    code_to_vect(mVfrCode, mEntryDigits);
    if (has_focus()) {
        blur();
    } else {
        focus();
    }
}

void GTX330SettingsStrategy::draw(int x, int y, int width, int height)
{
    const float scale = 0.55f;
    const auto write = [scale](const BitmapFont& font, const char* text, int left, int top) {
        font.write(text, static_cast<unsigned>(left), static_cast<unsigned>(top), scale, 0, 1.0f);
    };
    write(mLettersOlive, "VS RATE 0100fm", x + 40, y - 20);
    char text[32];
    // During editing the typed digits cover the old ones: 7 typed over 1200 reads 7200.
    std::snprintf(text, sizeof text, "VFR ID %d", has_focus() ? vect_to_code(mEntryDigits) : mVfrCode);
    write(mLettersOlive, text, x + 40, y - height + 90);
    write(mLettersOlive, "FORMAT FLIGHT LVL", x + width - 400, y - 20);
    write(mLettersOlive, "ALT ALRT DEV 200ft", x + width - 400, y - height + 90);
    if (has_focus()) {
        // At most 3 here, since the fourth digit drops the focus. For the third digit (p = 2) the
        // cell spans x + 208 to x + 225.
        const int p = mEntryPosition;
        set_blending_state();
        if (IGraphicsAdapter* g = graphics()) {
            g->draw_abs_rect(x + 15 * p + 178, y - height + 75, x + 15 * p + 195, y - height + 40, HIGHLIGHT);
        }
        write(mLettersBlack, "_", x + 15 * p + 180, y - height + 50);
    }
}

int GTX330SettingsStrategy::get_next_mode() const
{
    return 0;
}

void GTX330SettingsStrategy::deactivate() {}

void GTX330SettingsStrategy::load_state(const IDataProvider& provider)
{
    if (!provider.has_number(mVfrCodeKey)) {
        return;
    }
    const int code = provider.get_int(mVfrCodeKey);
    if (is_squawk_code(code)) {
        mVfrCode = code;
    } else {
        Log::log() << "The saved VFR code " << code << " is not a transponder code; it is " << DEFAULT_VFR_CODE
                   << " again" << std::endl;
        mVfrCode = DEFAULT_VFR_CODE;
    }
}

void GTX330SettingsStrategy::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(mVfrCodeKey, mVfrCode);
}

int GTX330SettingsStrategy::get_vfr_code() const
{
    return mVfrCode;
}

int GTX330SettingsStrategy::vect_to_code(const int digits[4])
{
    // The octal digits are packed as decimal places: 7, 0, 0, 0 becomes 7000, not its octal value.
    return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
}

void GTX330SettingsStrategy::code_to_vect(int code, int digits[4])
{
    digits[0] = code / 1000;
    digits[1] = (code / 100) % 10;
    digits[2] = (code / 10) % 10;
    digits[3] = code % 10;
}

bool GTX330SettingsStrategy::is_squawk_code(int code)
{
    // The range check rules out negative remainders and a leading digit above 7. The loop then
    // catches codes such as 1280, whose third digit is 8.
    if (code < 0 || code > 7777) {
        return false;
    }
    int digits[4];
    code_to_vect(code, digits);
    for (int digit : digits) {
        if (digit > 7) {
            return false;
        }
    }
    return true;
}

} // namespace ZYR
