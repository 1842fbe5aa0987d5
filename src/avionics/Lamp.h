#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class ISound;
class LowStatusFailure;
class TimeDamage;

// One cockpit bulb lit by an on-signal, with the life of a real one: a random lifetime of
// lit hours, a flicker in its last twentieth of life that a tap quiets for a while, a
// dimmer, a lagged light and glow, and a replacement job. Its status is its remaining life.
class Lamp : public System, public IRatioProvider
{
public:
    Lamp(ISimAdapter& adapter, const IRatioProvider& on_signal, unsigned index, const char* name);
    ~Lamp() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

    // 0 full brightness, 1 dimmest.
    void set_dim_provider(const IRatioProvider& dimmer);
    float get_light_ratio() const;
    float get_glow_ratio() const;
    float get_dim() const;
    bool is_blinking() const;
    void set_tap(bool tap);
    bool get_tap() const;
    unsigned get_index() const;
    float get_lifetime_h() const;
    // Simulator seconds; -1 while none is scheduled.
    float get_next_flicker_time() const;

private:
    static float lag(float value, float target, float k);

    std::unique_ptr<ISound> mTapSound;
    const IRatioProvider& mOnSignal;
    const IRatioProvider* mDimmer = nullptr;
    std::unique_ptr<TimeDamage> mTimeDamage;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    float mFlickerThreshold = 0.05f;
    float mLightRatio = 0.0f;
    float mGlowRatio = 0.0f;
    float mLifetime;
    float mNextFlickerTime = -1.0f;
    float mFlickerRemaining = -1.0f;
    int mEngineCount = -1;
    unsigned mIndex;
    bool mTap = false;
    float mPhase;
};

} // namespace ZYR
