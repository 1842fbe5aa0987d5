#include "core/LowPassFilter.h"

namespace ZYR {

LowPassFilter::LowPassFilter(unsigned window_length)
    : m_window_length(window_length)
{
}

void LowPassFilter::push_value(float sample)
{
    m_samples.push_back(sample);
    if (m_samples.size() > m_window_length) {
        m_samples.erase(m_samples.begin(), m_samples.end() - m_window_length);
    }
}

float LowPassFilter::get_value() const
{
    if (m_samples.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (float sample : m_samples) {
        sum += sample;
    }
    return sum / static_cast<float>(m_samples.size());
}

void LowPassFilter::clear()
{
    m_samples.clear();
}

} // namespace ZYR
