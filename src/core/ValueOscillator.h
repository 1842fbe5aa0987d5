#pragma once
#include <memory>
#include <vector>

namespace ZYR {

// Adds a sine wobble to a value; the amplitude depends on a second input through bands.
class ValueOscillator
{
public:
    struct oscillationPair {
        float lowest_input;
        float highest_input;
        float amplitude_at_lowest;
        float amplitude_at_highest;
        float frequency; // radians per unit of the time argument
    };

    ValueOscillator() = default;
    virtual ~ValueOscillator() = default;

    void add_pair(float lowest_input, float highest_input, float amplitude_at_lowest, float amplitude_at_highest,
                  float frequency);
    // base plus sin(t * frequency) times the amplitude of the first band holding x; base alone outside every band.
    float get_value(float base, float x, float t) const;

private:
    std::vector<std::unique_ptr<oscillationPair>> m_pairs;
};

} // namespace ZYR
