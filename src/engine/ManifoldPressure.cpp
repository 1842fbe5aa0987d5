#include "engine/ManifoldPressure.h"

#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ManifoldPressure::ManifoldPressure(ISimAdapter& adapter, const IValueProvider& map_provider, const IRpmProvider& rpm,
                                   float reference_map, unsigned engine_number)
    : m_adapter(adapter)
    , m_map_provider(&map_provider)
    , m_rpm_provider(rpm)
    , m_reference_map(reference_map)
    , m_engine_number(engine_number)
    , m_external_press_vs_rpm(new LinearInterpolation({ { 0.0f, 1.0f }, { 54.0f, 0.9f }, { 500.0f, 0.0f } }))
{
}

ManifoldPressure::~ManifoldPressure() = default;

void ManifoldPressure::update(float dt)
{
    if (m_adapter.is_sim_paused()) {
        return;
    }
    const float target = FiniteValues::or_fallback(m_map_provider->get_valueprovider_value(), m_map);
    const float step = Helpers::limit_between(dt, 0.0f, 0.215f);
    m_map += step * (target - m_map) * 8.0f;
    m_map = FiniteValues::or_fallback(m_map, target);
    const float w = m_external_press_vs_rpm->get_y_value(m_rpm_provider.get_rpm());
    const float ambient = FiniteValues::host_float(m_adapter, DataId::weather_barometer_current_inhg, 29.92f);
    m_adapter.set_float(DataId::flightmodel_engine_engn_mpr, static_cast<int>(m_engine_number),
                        FiniteValues::or_fallback(ambient * w + m_map * (1.0f - w), ambient));
}

float ManifoldPressure::get_ratioprovider_value() const
{
    return m_reference_map != 0.0f ? m_map / m_reference_map : 0.0f;
}

float ManifoldPressure::get_map() const
{
    return m_map;
}

void ManifoldPressure::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void ManifoldPressure::set_max_map_provider(const IValueProvider& provider)
{
    m_map_provider = &provider;
}

void ManifoldPressure::set_external_press_vs_rpm(Points points)
{
    m_external_press_vs_rpm.reset(new LinearInterpolation(std::move(points)));
}

unsigned ManifoldPressure::get_engine_number() const
{
    return m_engine_number;
}

} // namespace ZYR
