/*
 * Keeps amplitude bands in the order they were added, and get_value uses the first one that holds
 * x. Both ends of a band belong to it, so where two bands share an edge the earlier one decides.
 */
#include "core/ValueOscillator.h"

#include <cmath>

namespace ZYR {

void ValueOscillator::add_pair(float lowest_input, float highest_input, float amplitude_at_lowest,
                               float amplitude_at_highest, float frequency)
{
    m_pairs.push_back(std::unique_ptr<oscillationPair>(
        new oscillationPair{lowest_input, highest_input, amplitude_at_lowest, amplitude_at_highest, frequency}));
}

float ValueOscillator::get_value(float base, float x, float t) const
{
    for (const auto& pair : m_pairs) {
        if (pair->lowest_input <= x && pair->highest_input >= x) {
            const float span = pair->highest_input - pair->lowest_input;
            // A band of zero width has no slope: its amplitude is the lowest one.
            const float position = span != 0.0f ? (x - pair->lowest_input) / span : 0.0f;
            // Linear between the ends: for a band from 0 to 10 with amplitudes 1 and 3, x = 5
            // gives position 0.5 and amplitude 2.
            const float amplitude =
                (pair->amplitude_at_highest - pair->amplitude_at_lowest) * position + pair->amplitude_at_lowest;
            const float phase = t * pair->frequency;
            return static_cast<float>(static_cast<double>(base) +
                                      std::sin(static_cast<double>(phase)) * static_cast<double>(amplitude));
        }
    }
    return base;
}

} // namespace ZYR
