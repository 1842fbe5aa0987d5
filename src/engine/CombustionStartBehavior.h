#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"
#include "core/LambdaValueProvider.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class IValueProvider;

// The misfires of the first seconds after an engine catches: pops that get shorter
// as the start window, longer for a cold engine, runs out. As a power ratio it cuts
// the engine to 1 % while a pop runs below 1500 rpm.
class CombustionStartBehavior : public IUpdate, public IRatioProvider
{
public:
    CombustionStartBehavior(ISimAdapter& adapter, const Cylinders& cylinders);
    ~CombustionStartBehavior() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;

    void set_startup_length_valueprovider(const IValueProvider& provider);
    void set_isteresis_rpm(float low, float high);
    void set_pops_length_s(float min, float max);
    float get_pop_ratio() const;

private:
    ISimAdapter& m_sim;
    const Cylinders& m_cylinders;
    LambdaValueProvider m_default_startup_length;
    const IValueProvider* m_startup_length;
    float m_start_time = -1.0f;
    float m_next_pop_time = -1.0f;
    float m_pop_remaining_s = -1.0f;
    float m_hysteresis_low_rpm = 100.0f;
    float m_hysteresis_high_rpm = 400.0f;
    float m_window_length_s = 0.0f;
    float m_min_pop_length_s = 0.05f;
    float m_max_pop_length_s = 0.6f;
    float m_pop_ratio = 0.0f;
    bool m_started = false;
    bool m_popping = false;
};

} // namespace ZYR
