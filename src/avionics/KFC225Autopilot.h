#pragma once

#include <memory>

#include "avionics/Autopilot.h"
#include "avionics/PanelClicks.h"
#include "avionics/PanelCommands.h"
#include "avionics/PanelDisplay.h"
#include "core/Point.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class BitmapFont;
class IRatioProvider;
class ISound;

// The autopilot panel drawn in the 3-D cockpit over the host's autopilot: press ratios and
// clicks for its buttons, which reach the host only while powered, a red segment display
// with a power-on self test, altitude knobs stepping 1000 and 100 ft, pitch trim with the
// vertical-speed buttons while holding pitch, and a tone when the servos disconnect.
class KFC225Autopilot : public Autopilot
{
public:
    enum Button {
        AP,
        YD,
        FD,
        HDG,
        NAV,
        APR,
        REV,
        ALT,
        VS,
        ARM,
        VSI_UP,
        VSI_DOWN,
        BUTTONS
    };

    // The display rectangle in panel pixels: x left edge, y top edge (y grows upwards).
    KFC225Autopilot(ISimAdapter& adapter, const IRatioProvider& power, int x, int y, int width, int height);
    ~KFC225Autopilot() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;

    void draw();
    bool is_pitch_mode() const;
    void set_large_knob_value(int value);
    int get_large_knob_value() const;
    void set_small_knob_value(int value);
    int get_small_knob_value() const;
    float get_ap_button_press_ratio() const;
    float get_yd_button_press_ratio() const;
    float get_fd_button_press_ratio() const;
    float get_hdg_button_press_ratio() const;
    float get_nav_button_press_ratio() const;
    float get_apr_button_press_ratio() const;
    float get_rev_button_press_ratio() const;
    float get_alt_button_press_ratio() const;
    float get_vs_button_press_ratio() const;
    float get_arm_button_press_ratio() const;
    float get_vsi_up_button_press_ratio() const;
    float get_vsi_down_button_press_ratio() const;
    void play_click_1();
    void play_click_2();

    bool is_powered() const;
    float get_display_ratio() const;

private:
    ISimAdapter::CommandResult on_button(Button button, ISimAdapter::CommandPhase phase);
    // One detent of an altitude knob: a new position moves the selected altitude one step.
    void turn_knob(int& position, int value, float step_ft);
    // Every element whose condition holds (all of them in the test form).
    void draw_segments(float text_alpha, float shape_alpha, bool test) const;

    const IRatioProvider& mPower;
    float mSelfTestSeconds = 9.0f;
    PanelDisplay mDisplay;
    std::unique_ptr<BitmapFont> mDigitFont;
    std::unique_ptr<BitmapFont> mLabelFont;
    std::unique_ptr<ISound> mDisconnectTone;
    PanelClicks mClicks;
    PanelCommands mCommands;
    int mY;
    int mX;
    int mWidth;
    int mHeight;
    int mLargeKnob = 0;
    int mSmallKnob = 0;
    bool mPowered = false;
    bool mServosWereOn = false;
    float mPressRatios[BUTTONS] = {};
    float mDisplayRatio = 0.0f;
    float mClock = 0.0f;
    float mPoweredTime = 0.0f;
    float mKnobTime = 0.0f;
    float mVerticalSpeedDisplayTime = 0.0f;
    Points mTrimUp;
    Points mTrimDown;
};

} // namespace ZYR
