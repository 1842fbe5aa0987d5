#pragma once

#include <memory>
#include <vector>

#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IRatioProvider;
class IRpmProvider;
class ISimAdapter;
class IStatusProvider;
class IValueProvider;

// Forms the power of one piston engine each frame, best power from its providers,
// real power from mixture, ignition and condition, and, while the host's engine is
// overridden, drives it with the torque.
class PowerManager : public IUpdate, public IActivated, public ISystemVisitable
{
public:
    PowerManager(ISimAdapter& adapter, const IRpmProvider& rpm, unsigned engine_number, float rated_hp);
    ~PowerManager() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;

    void add_best_power_value_provider(const IValueProvider& provider);
    void add_best_power_ratio_provider(const IRatioProvider& provider);
    void add_real_power_value_provider(const IValueProvider& provider);
    void add_real_power_ratio_provider(const IRatioProvider& provider);
    void add_torque_ratio_provider(const IRatioProvider& provider);
    void add_status_provider(const IStatusProvider& provider);
    void set_stoptorque(Points points);
    void set_limit_low_rpm_power(bool limit);

    float get_current_power_hp() const;
    float get_current_best_power_hp() const;
    float get_current_power_ratio() const;
    float get_current_best_power_ratio() const;
    // The torque handed to the host last, N m.
    float get_torque() const;
    unsigned get_engine_number() const;

private:
    float spin_down_hold(float rpm, float dt) const;

    ISimAdapter& m_adapter;
    const IRpmProvider& m_rpm_provider;
    unsigned m_engine_number;
    std::vector<const IValueProvider*> m_best_power_values;
    std::vector<const IRatioProvider*> m_best_power_ratios;
    std::vector<const IValueProvider*> m_real_power_values;
    std::vector<const IRatioProvider*> m_real_power_ratios;
    std::vector<const IRatioProvider*> m_torque_ratios;
    std::vector<const IStatusProvider*> m_status_providers;
    std::unique_ptr<LinearInterpolation> m_stop_torque;
    LinearInterpolation m_stop_torque_ias_factor;
    float m_rated_power_w;
    float m_best_power_ratio = 0.0f;
    float m_best_power_w = 0.0f;
    float m_power_w = 0.0f;
    float m_torque = 0.0f;
    double m_reference_torque;
    float m_settle_timer = 0.0f;
    float m_last_rpm = 0.0f;
    bool m_limit_low_rpm_power = true;
};

} // namespace ZYR
