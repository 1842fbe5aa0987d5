#include "avionics/GMeter.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mMinKey = "indicator.gmeter.min";
const char* const mMaxKey = "indicator.gmeter.max";

} // namespace

GMeter::GMeter(ISimAdapter& adapter)
    : Indicator(adapter)
    , m_mean(10)
{
    set_id("indicator.gmeter");
    set_max_error(0.0f);
    set_max_oscillation_amplitude(1.0f);
    set_name("GMeter");
    adapter.publish_command("tavermond/zyr/indicators/gmeter_reset", "Reset the GMeter", CommandId::g_meter_reset);
    m_handle = adapter.on_command(CommandId::g_meter_reset, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            reset();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

GMeter::~GMeter() { get_adapter().unregister_command(m_handle); }

void GMeter::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

void GMeter::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    const ISimAdapter& adapter = get_adapter();
    const float g = adapter.get_int(DataId::flightmodel_failures_onground_all) != 0
        ? 1.0f
        : adapter.get_float(DataId::flightmodel_forces_g_nrml);
    m_mean.push_value(std::isfinite(g) ? g : 1.0f);
    m_current = m_mean.get_value();
    if (m_reset_timer <= 0.0f) {
        if (m_current < m_min) {
            m_min = m_current;
        }
        if (m_current > m_max) {
            m_max = m_current;
        }
        return;
    }
    // Back toward 1 g within the second, but not past the current value.
    if (m_current - 0.01f > m_min) {
        m_min += (1.0f - m_min) * dt * 20.0f;
    }
    if (m_max > m_current + 0.01f) {
        m_max += (1.0f - m_max) * dt * 20.0f;
    }
    m_reset_timer -= dt;
}

void GMeter::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_float(mMinKey, m_min);
    receiver.set_float(mMaxKey, m_max);
}

void GMeter::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    if (provider.has_key(mMinKey) && std::isfinite(provider.get_float(mMinKey))) {
        m_min = provider.get_float(mMinKey);
    }
    if (provider.has_key(mMaxKey) && std::isfinite(provider.get_float(mMaxKey))) {
        m_max = provider.get_float(mMaxKey);
    }
}

float GMeter::get_value() const { return get_value_with_error(m_current); }
float GMeter::get_min_value() const { return m_min; }
float GMeter::get_max_value() const { return m_max; }
void GMeter::reset() { m_reset_timer = 1.0f; }

} // namespace ZYR
