#include "core/CustomSlider.h"

#include "core/ISystemVisitor.h"

namespace ZYR {

CustomSlider::CustomSlider(const char* name)
    : m_name(name ? name : "")
{
}

CustomSlider::~CustomSlider() = default;

float CustomSlider::get_ratioprovider_value() const
{
    return m_value;
}

float CustomSlider::get_valueprovider_value() const
{
    return m_value;
}

void CustomSlider::update(float dt)
{
    m_value = (m_target - m_value) * dt * m_k + m_value;
}

void CustomSlider::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void CustomSlider::set_target_value(float target)
{
    m_target = target;
}

void CustomSlider::set_value(float value)
{
    m_value = value;
    m_target = value;
}

void CustomSlider::set_t_constant(float k)
{
    m_k = k;
}

const char* CustomSlider::get_name() const
{
    return m_name.c_str();
}

} // namespace ZYR
