#pragma once

#include "avionics/GTX330Strategy.h"
#include "core/IStateful.h"

namespace ZYR {

class BitmapFont;

// The settings page, entered by a long FUNC press: CRSR starts and cancels editing the VFR
// code, four octal digits store it. The VFR code is saved.
class GTX330SettingsStrategy : public GTX330Strategy, public IStateful
{
public:
    GTX330SettingsStrategy(ISimAdapter& adapter, const BitmapFont& letters_olive, const BitmapFont& letters_black);
    ~GTX330SettingsStrategy() override;

    void update(float dt) override;
    void on_digit_press(unsigned digit) override;
    void on_crsr_press() override;
    void draw(int x, int y, int width, int height) override;
    int get_next_mode() const override;
    void deactivate() override;
    void load_state(const IDataProvider& provider) override;
    void save_state(IDataReceiver& receiver) const override;

    int get_vfr_code() const;

    static int vect_to_code(const int digits[4]);
    static void code_to_vect(int code, int digits[4]);
    // Four digits of 0 to 7.
    static bool is_squawk_code(int code);

    static const int DEFAULT_VFR_CODE = 1200;

private:
    const BitmapFont& mLettersOlive;
    const BitmapFont& mLettersBlack;
    int mVfrCode = DEFAULT_VFR_CODE;
    int mEntryPosition = 0;
    int mEntryDigits[4] = {1, 2, 0, 0};
};

} // namespace ZYR
