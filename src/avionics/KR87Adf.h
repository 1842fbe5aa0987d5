#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "avionics/PanelText.h"
#include "avionics/AdfRadio.h"
#include "avionics/PanelCommands.h"
#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class BitmapFont;
class IRatioProvider;
class PanelClicks;
class PanelDisplay;

// The front panel of a KR 87 ADF (n = 1 the host's first ADF, any other the second): the
// volume that also switches it on, the latching ADF and BFO buttons, FRQ, FLT/ET and
// SET/RST, the frequency knobs with the pull for 1 kHz steps, the flight and elapsed
// timers and the red display. Its value is the needle's relative bearing.
class KR87Adf : public AdfRadio, public IValueProvider
{
public:
    KR87Adf(ISimAdapter& adapter, const IRatioProvider& power, unsigned n, int x, int y, int width, int height);
    ~KR87Adf() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // Degrees; 90 while off, in ANT mode and for 2 s after power-up.
    float get_valueprovider_value() const override;

    unsigned get_device_number() const;
    void set_volume(float volume);
    float get_volume() const;
    void set_large_knob_value(int position);
    int get_large_knob_value() const;
    void set_small_knob_value(int position);
    int get_small_knob_value() const;
    void toggle_knob_pull();
    void set_knob_pull(bool pulled);
    bool get_knob_pull() const;
    void press_frq();
    void press_fltet();
    void press_setrst();
    void toggle_adf();
    void toggle_bfo();
    float get_adf_button_press_ratio() const;
    float get_bfo_button_press_ratio() const;
    float get_swap_button_press_ratio() const;
    float get_fltet_button_press_ratio() const;
    float get_setrst_button_press_ratio() const;
    void play_click_1();
    void play_click_2();
    void draw();

    bool is_on() const;
    // 0 the standby frequency, 1 the flight timer, 2 the elapsed timer.
    int get_right_display() const;

private:
    void turn_knob(bool large, int position);
    void own_command(int index, const std::string& name, const std::string& description,
                     std::function<void(ISimAdapter::CommandPhase)> action);
    void draw_unlit() const;
    void draw_lit() const;

    const IRatioProvider& mPower;
    std::unique_ptr<PanelClicks> mClicks;
    PanelCommands mCommands;
    unsigned mNumber;
    std::unique_ptr<PanelDisplay> mDisplay;
    std::unique_ptr<BitmapFont> mDigits;
    // The readouts, formatted again only when their numbers change.
    mutable PanelText mActiveText;
    mutable PanelText mRightText;
    std::unique_ptr<BitmapFont> mLegends;
    int mTop;
    int mLeft;
    int mWidth;
    int mHeight;
    int mLargeKnob = 1;
    int mSmallKnob = 1;
    float mFrqRatio = 0.0f;
    float mAdfRatio = 1.0f;
    float mBfoRatio = 0.0f;
    float mFltEtRatio = 0.0f;
    float mSetRstRatio = 0.0f;
    float mVolume = 1.0f;
    float mPowerOnTime = -1.0f;
    float mBrightness = 0.0f;
    float mClock = 0.0f;
    float mFlightTimer = 0.0f;
    float mElapsedTimer = 0.0f;
    float mLastKnobTime = 0.0f;
    bool mKnobPulled = false;
    bool mOn = false;
    bool mAdfMode = true;
    bool mBfoMode = false;
    int mRightDisplay = 1;
};

} // namespace ZYR
