#pragma once
#include <memory>
#include <vector>

#include "core/system/System.h"

namespace ZYR {

class GearIndicatorRule;
class IRatioProvider;
class ISound;

// The gear warning horn: sounds while powered and its rule warns; a mutable
// horn stays quiet from a mute until the condition clears.
class GearWarningHorn : public System
{
public:
    GearWarningHorn(ISimAdapter& adapter, const IRatioProvider& power, const GearIndicatorRule& rule);
    GearWarningHorn(ISimAdapter& adapter, const IRatioProvider& power, const GearIndicatorRule& rule,
                    bool can_be_muted);
    ~GearWarningHorn() override;

    void set_horn_gain(float gain);
    void mute();
    float get_mute_press_ratio() const;
    bool can_be_muted() const;
    int get_horn_state() const { return mHornState; }

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

private:
    void load_sounds();

    const IRatioProvider& mPower;
    const GearIndicatorRule& mRule;
    std::vector<unsigned> mHandles;
    int mHornState = 0;
    float mHornGain = 1.0f;
    float mMutePressed = 0.0f;
    float mMutePressRatio = 0.0f;
    bool mMuted = false;
    bool mCanBeMuted = false;
    std::unique_ptr<ISound> mStart;
    std::unique_ptr<ISound> mLoop;
    std::unique_ptr<ISound> mStop;
};

} // namespace ZYR
