#include "engine/Combustion.h"

#include <algorithm>
#include <cmath>

#include "core/IMaxRatioRequest.h"
#include "core/IValueProvider.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/IMinRatioRequest.h"
#include "engine/Starter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Combustion::Combustion(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter,
                       const IValueProvider& fuel_flow)
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_starter(starter)
    , m_fuel_flow(fuel_flow)
    , m_generator_failure_id(cylinders.get_engine_number() == 0 ? DataId::operation_failures_rel_genera0
                                                                : DataId::operation_failures_rel_genera1)
    , m_running_filter(10)
{
}

Combustion::~Combustion() = default;

void Combustion::add_min_combustion_ratio_request(const IMinRatioRequest& request)
{
    m_min_requests.push_back(&request);
}

void Combustion::add_max_combustion_ratio_request(const IMaxRatioRequest& request)
{
    m_max_requests.push_back(&request);
}

unsigned Combustion::get_engine_number() const
{
    return m_cylinders.get_engine_number();
}

bool Combustion::is_running() const
{
    return m_running;
}

void Combustion::set_override(int value)
{
    m_sim.set_int(DataId::operation_override_override_engines, value);
}

void Combustion::clear_generator_failure()
{
    if (m_generator_failed) {
        m_sim.set_int(m_generator_failure_id, 0);
        m_generator_failed = false;
    }
}

void Combustion::on_enable()
{
    set_override(1);
    m_sim.set_int(m_generator_failure_id, 0);
}

void Combustion::on_disable()
{
    set_override(0);
    clear_generator_failure();
}

bool Combustion::hand_back(float dt, bool cranking, float gen_amp, int gen_on)
{
    if (m_running_filter.get_value() >= 1.0f) {
        m_crank_release_timer_s = 0.0f;
        set_override(1);
        if ((gen_on != 0 && gen_amp > 0.0f) || (gen_on == 0 && m_release_count >= 3)) {
            return true;
        }
        clear_generator_failure();
        if (m_release_timer_s <= 1.0f) {
            m_release_timer_s += dt;
        } else if (m_release_timer_s < 1000.0f) {
            set_override(0);
            m_release_timer_s = 1000.0f;
            return false;
        } else if (m_release_timer_s < 1001.0f) {
            ++m_release_count;
            set_override(1);
            m_release_timer_s = 0.0f;
        }
        return true;
    }
    if (cranking) {
        if (m_crank_release_timer_s >= 0.0f) {
            m_crank_release_timer_s += dt;
        }
        if (m_crank_release_timer_s > 1.0f) {
            set_override(0);
            m_crank_release_timer_s = -1000.0f;
        } else if (m_crank_release_timer_s < 0.0f) {
            set_override(1);
            m_crank_release_timer_s = 0.0f;
        }
        return true;
    }
    if (gen_amp > 0.0f) {
        if (m_stopped_time_s > 0.5f) {
            m_release_timer_s = 0.0f;
            m_crank_release_timer_s = 0.0f;
            m_release_count = 0;
            clear_generator_failure();
            set_override(m_sim.get_int(DataId::operation_override_override_engines) == 0 ? 1 : 0);
        } else if (!m_generator_failed && m_sim.get_int(m_generator_failure_id) != 6) {
            m_generator_failed = true;
            m_sim.set_int(m_generator_failure_id, 6);
        }
        return true;
    }
    if (m_generator_failed && m_stopped_time_s > 0.6f) {
        set_override(0);
        if (m_stopped_time_s > 0.7f) {
            set_override(1);
            m_sim.set_int(m_generator_failure_id, 0);
            m_generator_failed = false;
        }
    }
    return true;
}

void Combustion::update(float dt)
{
    if (m_sim.is_sim_paused()) {
        return;
    }
    if (m_engine_count <= 0) {
        m_engine_count = m_sim.get_int(DataId::aircraft_engine_acf_num_engines);
    }
    const unsigned n = m_cylinders.get_engine_number();
    const int index = static_cast<int>(n);
    const float gen_amp = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_gen_amp, index);
    const int gen_on = m_sim.get_int(DataId::cockpit_electrical_generator_on, index);
    const bool cranking = m_starter.is_running() && !m_starter.is_failing();

    const float groundspeed = FiniteValues::host_float(m_sim, DataId::flightmodel_position_groundspeed);
    const auto still = [this](int engine) {
        return FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_tacrad, engine) <= 2.0f;
    };
    if (m_engine_count == 1 || m_engine_count == 2) {
        const bool stopped = still(0) && (m_engine_count == 1 || still(1)) && groundspeed < 5.0f;
        m_stopped_time_s = stopped ? m_stopped_time_s + dt : 0.0f;
    }

    bool my_turn = true;
    if (m_engine_count != 1) {
        const float tenths = static_cast<float>(m_sim.get_elapsed_time() * 10.0);
        const float turn = std::fmod(tenths, 2.0f);
        my_turn = std::isfinite(turn) && static_cast<int>(turn) == index;
    }
    if (my_turn && !hand_back(dt, cranking, gen_amp, gen_on)) {
        return;
    }

    float ratio = 0.0f;
    bool forced = false;
    if (m_forced_running_time_s < 1.0f &&
        (m_sim.get_int(DataId::operation_prefs_startup_running) == 1 ||
         m_sim.get_float(DataId::flightmodel_position_y_agl) > 10.0f)) {
        ratio = 1.0f;
        m_forced_running_time_s += dt;
        forced = true;
    }
    if (!forced) {
        if (m_cylinders.is_failing() || m_cylinders.get_rpm() < 20.0f) {
            m_running = false;
            m_sim.set_int(DataId::flightmodel_engine_engn_running, index, 0);
            return;
        }
        ratio = m_fuel_flow.get_valueprovider_value() > 0.0001f ? 1.0f : 0.0f;
        for (const IMinRatioRequest* request : m_min_requests) {
            ratio = std::max(ratio, request->get_min_allowed_ratio());
        }
        for (const IMaxRatioRequest* request : m_max_requests) {
            ratio = std::min(ratio, request->get_max_allowed_ratio());
        }
        if (m_sim.get_int(DataId::cockpit2_engine_actuators_ignition_on, index) == 0) {
            ratio = 0.0f;
        }
        if (n == 0 && m_sim.get_int(DataId::operation_failures_rel_maglft0) == 6 &&
            m_sim.get_int(DataId::operation_failures_rel_magrgt0) == 6) {
            ratio = 0.0f;
        }
        if (n == 1 && m_sim.get_int(DataId::operation_failures_rel_maglft1) == 6 &&
            m_sim.get_int(DataId::operation_failures_rel_magrgt1) == 6) {
            ratio = 0.0f;
        }
    }
    m_running = ratio > 0.0f;
    m_sim.set_int(DataId::flightmodel_engine_engn_running, index, m_running ? 1 : 0);
    m_running_filter.push_value(m_running ? 1.0f : 0.0f);
}

} // namespace ZYR
