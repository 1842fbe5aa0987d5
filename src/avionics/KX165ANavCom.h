/*
 * Holds the state of one nav/com panel and splits its behaviour over two lists of mode objects,
 * one for COM and one for NAV, each with an index for the mode in use. Knob positions, button
 * presses, volumes and clocks live here, while the NAV modes read and write frequencies in the
 * host through the adapter. The channel list is also owned here, and the program COM mode edits it
 * in place through a reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "avionics/PanelText.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/PanelCommands.h"
#include "avionics/PanelPress.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class BitmapFont;
class ComRadio;
class IRatioProvider;
class ISound;
class KX165AComStrategy;
class KX165ANavStrategy;
class NavRadio;
class PanelClicks;
class PanelDisplay;

// The front panel of one KX 165A nav/com (n = 1 the host's first nav/com, any other the
// second) over the host's radios: the COM volume that also switches it on, the COM and NAV
// knobs with their pulls, the flip-flops, CHAN and MODE buttons, the red display, the
// power-up tone and the clicks. What the knobs and buttons do is the current mode's.
class KX165ANavCom : public AvionicsComponent
{
public:
    static const int CHANNELS = 32;

    KX165ANavCom(ISimAdapter& adapter, const IRatioProvider& power, unsigned n, int x, int y, int width, int height);
    // Has to be defined where the forward-declared classes are complete, because the unique_ptr
    // members delete their objects there.
    ~KX165ANavCom() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void set_visible(bool visible) override;

    unsigned get_device_number() const;
    void set_com_volume(float volume);
    float get_com_volume() const;
    void set_nav_volume(float volume);
    float get_nav_volume() const;
    void set_large_com_knob_value(int position);
    int get_large_com_knob_value() const;
    void set_small_com_knob_value(int position);
    int get_small_com_knob_value() const;
    void set_large_nav_knob_value(int position);
    int get_large_nav_knob_value() const;
    void set_small_nav_knob_value(int position);
    int get_small_nav_knob_value() const;
    void toggle_com_knob_pull();
    void set_com_knob_pull(bool pulled);
    bool get_com_knob_pull() const;
    void toggle_nav_knob_pull();
    void set_nav_knob_pull(bool pulled);
    bool get_nav_knob_pull() const;
    float get_com_swap_button_press_ratio() const;
    float get_nav_swap_button_press_ratio() const;
    float get_chan_button_press_ratio() const;
    float get_mode_button_press_ratio() const;
    void play_click_1();
    void play_click_2();
    void draw();

    // For the display and tests.
    int get_com_mode() const;
    int get_nav_mode() const;
    const std::vector<int>& get_channels() const;

private:
    // Unscoped and based on int, so an enumerator can index mKnobs without a cast.
    enum Knob : int {
        LARGE_COM,
        SMALL_COM,
        LARGE_NAV,
        SMALL_NAV
    };

    // The knob setters receive positions, but the modes take only a direction, so the last
    // position in mKnobs is what a new one can be compared with.
    void turn_knob(Knob knob, int position);
    void register_commands();
    void own_command(int index, const char* name, const char* description,
                     std::function<void(ISimAdapter::CommandPhase)> action);
    // The button comes by reference, so one body can serve more than one of the PanelPress
    // members.
    ISimAdapter::CommandResult on_flip_flop(ISimAdapter::CommandPhase phase, PanelPress& button);
    void update_modes(float dt);
    // The drawing helpers are const, which is why the cached readout texts are mutable.
    void draw_unlit() const;
    void draw_lit() const;
    void draw_cdi(float alpha, bool lit) const;

    // Held by reference, so the provider must outlive the panel.
    const IRatioProvider& mPower;
    std::unique_ptr<ISound> mTone;
    std::unique_ptr<PanelClicks> mClicks;
    PanelCommands mCommands;
    // Must stay declared before mComModes: members are destroyed in reverse order, so the list
    // outlives the program mode that refers to it. That mode takes the list's size once, at its
    // first update, and doesn't notice a later change of length.
    std::vector<int> mChannels;
    std::unique_ptr<ComRadio> mCom;
    std::unique_ptr<NavRadio> mNav;
    std::unique_ptr<BitmapFont> mDigits;
    // The readouts, formatted again only when their numbers change.
    mutable PanelText mComActiveText;
    mutable PanelText mComStandbyText;
    mutable PanelText mNavActiveText;
    mutable PanelText mNavStandbyText;
    mutable PanelText mObsText;
    mutable PanelText mTimerText;
    mutable PanelText mChannelText;
    std::unique_ptr<BitmapFont> mLegends;
    std::vector<std::unique_ptr<KX165AComStrategy>> mComModes;
    int mComMode = 0;
    int mPreviousComMode = 0;
    std::vector<std::unique_ptr<KX165ANavStrategy>> mNavModes;
    int mNavMode = 0;
    unsigned mNumber;
    std::unique_ptr<PanelDisplay> mDisplay;
    int mTop;
    int mLeft;
    int mWidth;
    int mHeight;
    // Indexed by Knob. A new enumerator needs a larger array and its own starting value, since a
    // missing initializer gives 0 and not 1.
    int mKnobs[4] = {1, 1, 1, 1};
    PanelPress mComSwap;
    PanelPress mNavSwap;
    PanelPress mChan;
    PanelPress mMode;
    float mComVolume = 1.0f;
    float mNavVolume = 1.0f;
    float mPowerOnTime = -1.0f;
    float mBrightness = 0.0f;
    float mClock = 0.0f;
    float mLastKnobTime = 0.0f;
    bool mTonePlayed = false;
    bool mOn = false;
    bool mComKnobPulled = true;
    // A new KX165ANavStrategy also starts with its knob not pulled, so the two defaults agree and
    // should change together.
    bool mNavKnobPulled = false;
};

} // namespace ZYR
