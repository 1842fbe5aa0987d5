#include "avionics/RMI.h"

#include <cmath>

#include "core/IRatioProvider.h"
#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RMI::RMI(ISimAdapter& adapter, const IRatioProvider& power)
    : Indicator(adapter)
    , m_power(power)
{
    set_name("RMI");
}

RMI::~RMI() = default;

void RMI::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

float RMI::constrainAngle(float degrees)
{
    if (!std::isfinite(degrees)) {
        return 0.0f;
    }
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

float RMI::angleDiff(float a, float b) { return constrainAngle(b - a); }

float RMI::reach_value(float current, float target, float fraction)
{
    return constrainAngle(current + angleDiff(current, target) * fraction);
}

void RMI::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    const ISimAdapter& adapter = get_adapter();
    const float needle_step = 7.5f * dt;
    if (!(m_power.get_ratioprovider_value() > 0.0f)) {
        for (float* needle : {&m_adf1, &m_adf2, &m_nav1, &m_nav2}) {
            *needle = reach_value(*needle, 90.0f, needle_step);
        }
        return;
    }
    m_card = reach_value(m_card, adapter.get_float(m_heading), 2.0f * dt);
    const float adf1 = m_adf1_bearing != nullptr
        ? m_adf1_bearing->get_valueprovider_value()
        : adapter.get_float(DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg);
    m_adf1 = reach_value(m_adf1, adf1, needle_step);
    m_adf2 = reach_value(m_adf2, adapter.get_float(DataId::cockpit2_radios_indicators_adf2_relative_bearing_deg),
                         needle_step);
    m_nav1 = reach_value(m_nav1, adapter.get_float(DataId::cockpit2_radios_indicators_nav1_relative_bearing_deg),
                         needle_step);
    m_nav2 = reach_value(m_nav2, adapter.get_float(DataId::cockpit2_radios_indicators_nav2_relative_bearing_deg),
                         needle_step);
}

void RMI::set_heading_dataref(DataId heading) { m_heading = heading; }
void RMI::set_adf1_bearing_provider(const IValueProvider& bearing) { m_adf1_bearing = &bearing; }
float RMI::get_magnetic_heading() const { return m_card; }
float RMI::get_adf1_relative_bearing() const { return m_adf1; }
float RMI::get_adf2_relative_bearing() const { return m_adf2; }
float RMI::get_nav1_relative_bearing() const { return m_nav1; }
float RMI::get_nav2_relative_bearing() const { return m_nav2; }

} // namespace ZYR
