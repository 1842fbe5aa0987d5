#pragma once

#include <vector>

#include "core/IActivated.h"
#include "core/IRunnable.h"
#include "core/IUpdate.h"
#include "core/LowPassFilter.h"
#include "host/DataId.h"

namespace ZYR {

class Cylinders;
class IMaxRatioRequest;
class IMinRatioRequest;
class ISimAdapter;
class IValueProvider;
class Starter;

// Decides each frame whether one piston engine burns, and holds the host's engine
// model overridden while the plug-in runs. Fuel flow starts it; minimum requests
// may force it on, maximum requests forbid it; ignition and magnetos override both.
class Combustion : public IUpdate, public IActivated, public IRunnable
{
public:
    Combustion(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter, const IValueProvider& fuel_flow);
    ~Combustion() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;
    bool is_running() const override;

    void add_min_combustion_ratio_request(const IMinRatioRequest& request);
    void add_max_combustion_ratio_request(const IMaxRatioRequest& request);
    unsigned get_engine_number() const;

private:
    // The one-frame hand-backs of the engine to the host; false ends the frame.
    bool hand_back(float dt, bool cranking, float gen_amp, int gen_on);
    void set_override(int value);
    void clear_generator_failure();

    ISimAdapter& m_sim;
    const Cylinders& m_cylinders;
    const Starter& m_starter;
    const IValueProvider& m_fuel_flow;
    std::vector<const IMinRatioRequest*> m_min_requests;
    std::vector<const IMaxRatioRequest*> m_max_requests;
    DataId m_generator_failure_id;
    LowPassFilter m_running_filter;
    bool m_running = false;
    bool m_generator_failed = false;
    float m_stopped_time_s = 0.0f;
    float m_release_timer_s = 0.0f;
    float m_crank_release_timer_s = 0.0f;
    float m_forced_running_time_s = 0.0f;
    int m_release_count = 0;
    int m_engine_count = 0;
};

} // namespace ZYR
