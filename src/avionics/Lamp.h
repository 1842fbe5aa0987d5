#pragma once

#include <memory>

#include "core/IRatioProvider.h"
#include "core/System.h"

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

    std::unique_ptr<ISound> m_tap_sound;
    const IRatioProvider& m_on_signal;
    const IRatioProvider* m_dimmer = nullptr;
    std::unique_ptr<TimeDamage> m_time_damage;
    std::unique_ptr<LowStatusFailure> m_low_status_failure;
    float m_flicker_threshold = 0.05f;
    float m_light_ratio = 0.0f;
    float m_glow_ratio = 0.0f;
    float m_lifetime;
    float m_next_flicker_time = -1.0f;
    float m_flicker_remaining = -1.0f;
    int m_engine_count = -1;
    unsigned m_index;
    bool m_tap = false;
    float m_phase;
};

} // namespace ZYR
