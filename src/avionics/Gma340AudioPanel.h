#pragma once

#include <vector>

#include "avionics/PanelClicks.h"
#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "host/DataId.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// The audio panel: the host's own audio buttons only click, the buttons the host lacks are
// own commands toggling the panel's flags, and every light combines them with the host's
// audio selections, the TEST button and the panel's power. Nothing is saved.
class Gma340AudioPanel : public ISystemVisitable, public IActivated, public IUpdate
{
public:
    Gma340AudioPanel(ISimAdapter& adapter, const IRatioProvider& power);
    ~Gma340AudioPanel() override;
    Gma340AudioPanel(const Gma340AudioPanel&) = delete;
    Gma340AudioPanel& operator=(const Gma340AudioPanel&) = delete;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;

    void press_test(bool held);
    void press_sens();
    void press_com3();
    void press_com3_mic();
    void press_com1_2();
    void press_spkr();
    void press_pilot();
    void press_pa();
    void press_crew();
    void play_click_1();
    void play_click_2();

    bool get_com1_led() const;
    bool get_com2_led() const;
    bool get_com3_led() const;
    bool get_com1_2_led() const;
    bool get_com1_mic_led() const;
    bool get_com2_mic_led() const;
    bool get_com3_mic_led() const;
    bool get_nav1_led() const;
    bool get_nav2_led() const;
    bool get_dme_led() const;
    bool get_adf_led() const;
    bool get_spkr_led() const;
    bool get_pa_led() const;
    bool get_pilot_led() const;
    bool get_crew_led() const;
    bool get_sens_hi_led() const;
    bool get_sens_lo_led() const;
    bool get_inner_marker_led() const;
    bool get_middle_marker_led() const;
    bool get_outer_marker_led() const;
    bool get_marker_mute_led() const;

private:
    bool is_powered() const;
    void toggle(bool& flag);
    bool lit(bool condition) const;
    bool host_on(DataId id) const;

    ISimAdapter& mSimAdapter;
    const IRatioProvider& mPower;
    std::vector<unsigned> mCommandHandles;
    PanelClicks mClicks;
    bool mTest = false;
    bool mSens = false;
    bool mCom3 = false;
    bool mCom3Mic = false;
    bool mCom12 = false;
    bool mSpkr = false;
    bool mPilot = false;
    bool mCrew = false;
    bool mPa = false;
};

} // namespace ZYR
