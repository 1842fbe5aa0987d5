#include "avionics/PoweredMeanNeedle.h"

#include <cmath>

namespace ZYR {

PoweredMeanNeedle::PoweredMeanNeedle(unsigned frames)
    : m_mean(frames)
{
}

void PoweredMeanNeedle::step(float dt, bool powered, float sample)
{
    if (!powered) {
        m_mean.push_value(0.0f);
        m_needle += dt * (m_mean.get_value() - m_needle);
        m_powered_time = 0.0f;
        return;
    }
    m_mean.push_value(std::isfinite(sample) ? sample : 0.0f);
    if (m_powered_time < 2.0f) {
        m_needle += dt * (m_mean.get_value() - m_needle) * 5.0f;
        m_powered_time += dt;
    } else {
        m_needle = m_mean.get_value();
    }
}

float PoweredMeanNeedle::get_needle() const { return m_needle; }

} // namespace ZYR
