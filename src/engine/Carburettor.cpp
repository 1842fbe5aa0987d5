#include "engine/Carburettor.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "engine/IThrottleDataProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float HEAT_STEP = 0.02f;

std::string heat_key(unsigned engine)
{
    return "systems.engine[" + std::to_string(engine) + "].carburettor.heat_ratio";
}

} // namespace

Carburettor::Carburettor(ISimAdapter& adapter, const Cylinders& cylinders, const IThrottleDataProvider& throttle)
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_throttle(throttle)
    , m_heat_rise_curve({ { 0.0f, 5.0f }, { 200.0f, 50.0f } })
    , m_throttle_drop_curve({ { 0.0f, -1.0f }, { 0.5f, -30.0f }, { 1.0f, -1.0f } })
    , m_icing_temp_factor_curve({ { -21.0f, 0.0f }, { -10.0f, 0.8f }, { 0.0f, 1.0f }, { 5.0f, 0.0f } })
    , m_icing_throttle_factor_curve({ { 0.0f, 1.0f }, { 0.5f, 1.0f }, { 0.9f, 0.0f } })
{
    const unsigned n = cylinders.get_engine_number();
    const bool first = n == 0;
    const CommandId up = first ? CommandId::carburettor_heat_up_1 : CommandId::carburettor_heat_up_2;
    const CommandId down = first ? CommandId::carburettor_heat_down_1 : CommandId::carburettor_heat_down_2;
    const std::string number = std::to_string(n);
    adapter.publish_command(("tavermond/zyr/engine/carburettor/increase_heat_" + number).c_str(),
                            ("Increase carburettor heat #" + number).c_str(), up);
    adapter.publish_command(("tavermond/zyr/engine/carburettor/decrease_heat_" + number).c_str(),
                            ("Decrease carburettor heat #" + number).c_str(), down);
    m_increase_heat_handle = adapter.on_command(up, [this](ISimAdapter::CommandPhase phase) {
        if (phase != ISimAdapter::COMMAND_END) {
            move_heat(HEAT_STEP, true);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    m_decrease_heat_handle = adapter.on_command(down, [this](ISimAdapter::CommandPhase phase) {
        if (phase != ISimAdapter::COMMAND_END) {
            move_heat(-HEAT_STEP, false);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

Carburettor::~Carburettor()
{
    m_sim.unregister_command(m_increase_heat_handle);
    m_sim.unregister_command(m_decrease_heat_handle);
}

void Carburettor::move_heat(float step, bool up)
{
    const int n = static_cast<int>(get_engine_number());
    const float heat = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_heat, n);
    // Only the side the lever moves to is tested, so a held command may end just past the stop.
    if ((up && heat < 1.0f) || (!up && heat > 0.0f)) {
        m_sim.set_float(DataId::flightmodel_engine_engn_heat, n, heat + step);
    }
}

void Carburettor::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Carburettor::update(float dt)
{
    if (m_sim.is_sim_paused()) {
        return;
    }
    const double t = Helpers::limit_between(FiniteValues::host_float(m_sim, DataId::weather_temperature_ambient_c, 15.0f),
                                            -150.0f, 150.0f);
    const double td = Helpers::limit_between(FiniteValues::host_float(m_sim, DataId::weather_dewpoi_sealevel_c, -30.0f),
                                             -150.0f, 150.0f);
    const double humidity = std::exp(17.625 * td / (td + 243.04)) / std::exp(17.625 * t / (t + 243.04));
    m_relative_humidity = static_cast<float>(FiniteValues::or_fallback(humidity, 0.0));

    float target = static_cast<float>(t);
    m_temp_rise_c = 0.0f;
    if (m_cylinders.get_rpm() < 10.0f) {
        if (m_icing_ratio > 0.0f) {
            m_icing_ratio = std::max(0.0f, m_icing_ratio - dt / 120.0f);
        }
        m_icing_prob = 0.0f;
    } else {
        const float thr = FiniteValues::or_fallback(m_throttle.get_commanded_throttle_ratio(), 0.0f);
        const float drop = m_throttle_drop_curve.get_y_value(thr);
        const float heat = FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_heat,
                                                    static_cast<int>(get_engine_number()));
        const float cht_c = m_cylinders.get_cht_c();
        if (heat > 0.0f && cht_c > t) {
            m_temp_rise_c = heat * m_heat_rise_curve.get_y_value(cht_c - static_cast<float>(t));
        }
        target = static_cast<float>(t) + drop + m_temp_rise_c;
        m_icing_prob = Helpers::limit_between((m_relative_humidity - 0.8f) * m_icing_throttle_factor_curve.get_y_value(thr) *
                                                  m_icing_temp_factor_curve.get_y_value(target) / 0.2f,
                                              0.0f, 1.0f);
        if (m_icing_prob > 0.0f && m_icing_ratio < 1.0f) {
            m_icing_ratio += m_icing_prob * dt / 900.0f;
        } else if (m_icing_prob <= 0.0f && m_icing_ratio > 0.0f) {
            m_icing_ratio = std::max(0.0f, m_icing_ratio - dt / 30.0f);
        }
    }
    if (m_carburettor_temp_c <= -1000.0f) {
        m_carburettor_temp_c = target;
    } else {
        m_carburettor_temp_c += (target - m_carburettor_temp_c) * dt;
    }
    m_carburettor_temp_c = FiniteValues::or_fallback(m_carburettor_temp_c, target);
}

int Carburettor::get_message(char* buffer) const
{
    if (!(m_cylinders.get_rpm() > 100.0f)) {
        return 0;
    }
    if (m_icing_ratio > 0.1f && m_icing_prob > 0.0f) {
        return std::sprintf(buffer, "Engine %u is picking up carburettor ice. Turn on the carburettor heat.",
                            get_engine_number() + 1);
    }
    if (m_icing_prob > 0.9f) {
        return std::sprintf(buffer, "The current weather and engine settings are making carburettor icing probable. "
                                    "Turn on the carburettor heat.");
    }
    return 0;
}

int Carburettor::get_message_type() const
{
    return 3;
}

void Carburettor::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(heat_key(get_engine_number()).c_str(), FiniteValues::or_fallback(get_heat_ratio(), 0.0f));
}

void Carburettor::load_state(const IDataProvider& provider)
{
    float heat = get_heat_ratio();
    if (FiniteValues::load_float(provider, heat_key(get_engine_number()), heat)) {
        m_sim.set_float(DataId::flightmodel_engine_engn_heat, static_cast<int>(get_engine_number()), heat);
    }
}

float Carburettor::get_carburettor_temp_c() const { return m_carburettor_temp_c; }
float Carburettor::get_icing_prob() const { return m_icing_prob; }
float Carburettor::get_icing_ratio() const { return m_icing_ratio; }
float Carburettor::get_relative_humidity() const { return m_relative_humidity; }
float Carburettor::get_temp_rise_c() const { return m_temp_rise_c; }
unsigned Carburettor::get_engine_number() const { return m_cylinders.get_engine_number(); }

float Carburettor::get_heat_ratio() const
{
    return FiniteValues::host_float(m_sim, DataId::flightmodel_engine_engn_heat, static_cast<int>(get_engine_number()));
}

} // namespace ZYR
