#pragma once
#include <vector>

namespace ZYR {

// Mean of the last N samples of a value pushed once per frame.
class LowPassFilter
{
public:
    explicit LowPassFilter(unsigned window_length);
    virtual ~LowPassFilter() = default;

    void push_value(float sample);
    // 0 while no sample is kept.
    float get_value() const;
    void clear();

private:
    std::vector<float> m_samples; // oldest first
    unsigned m_window_length;
};

} // namespace ZYR
