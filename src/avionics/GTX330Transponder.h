#pragma once

#include <memory>

#include "avionics/PanelClicks.h"
#include "avionics/PanelCommands.h"
#include "avionics/PanelDisplay.h"
#include "avionics/Transponder.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class BitmapFont;
class GTX330CodeStrategy;
class GTX330SettingsStrategy;
class GTX330Strategy;
class IRatioProvider;

// The transponder panel drawn in the 3-D cockpit over the host's transponder: its own
// on/off switch worked by holding keys for 2 s, a 5-s self test, the code screen and the
// settings page, which get every key, and own commands for the keys the host lacks.
class GTX330Transponder : public Transponder
{
public:
    // The display rectangle in panel pixels: x left edge, y top edge (y grows upwards).
    GTX330Transponder(ISimAdapter& adapter, const IRatioProvider& power, int x, int y, int width, int height);
    ~GTX330Transponder() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    void draw();
    // While hidden the host gets every command and only the transponder update runs.
    void set_hidden(bool hidden);
    void press_digit(unsigned n);
    void press_vfr();
    void press_func();
    void press_clr();
    void press_crsr();
    void press_startstop();
    void long_press_func();
    void play_click_1();
    void play_click_2();
    float get_brightness_ratio() const;
    float get_glow_ratio() const;

    bool is_unit_on() const;
    bool is_display_on() const;
    bool is_settings_page_shown() const;
    GTX330CodeStrategy& get_code_screen() const;
    GTX330SettingsStrategy& get_settings_page() const;

private:
    enum Key {
        KEY_ON,
        KEY_OFF,
        KEY_ALT,
        KEY_STBY,
        KEY_FUNC,
        KEYS
    };

    ISimAdapter::CommandResult on_key(CommandId id, ISimAdapter::CommandPhase phase);
    ISimAdapter::CommandResult display_result() const;
    bool is_powered() const;
    void go_dark_or_idle();

    const IRatioProvider& mPower;
    PanelClicks mClicks;
    PanelDisplay mDisplay;
    std::unique_ptr<BitmapFont> mNumbersOlive;
    std::unique_ptr<BitmapFont> mNumbersBlack;
    std::unique_ptr<BitmapFont> mLettersOlive;
    std::unique_ptr<BitmapFont> mLettersBlack;
    std::unique_ptr<GTX330SettingsStrategy> mSettingsPage;
    std::unique_ptr<GTX330CodeStrategy> mCodeScreen;
    GTX330Strategy* mCurrentScreen = nullptr;
    PanelCommands mCommands;
    int mY;
    int mX;
    int mWidth;
    int mHeight;
    float mOnTime = 0.0f;
    float mHoldTimes[KEYS] = {};
    bool mDisplayOn = false;
    bool mHeld[KEYS] = {};
    bool mUnitOn = true;
    bool mHidden = false;
};

} // namespace ZYR
