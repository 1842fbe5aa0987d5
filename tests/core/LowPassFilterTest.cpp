/*
 * Checks a filter that answers the mean of the last samples pushed, up to a window size fixed at
 * construction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/LowPassFilter.h"

using ZYR::LowPassFilter;

namespace {

struct FilterCase {
    unsigned window;
    std::vector<float> samples;
    float expected;
};

TEST(LowPassFilterTest, AnswersTheMeanOfTheSamplesInItsWindow)
{
    // With window 3, the samples 1 to 4 drop the 1 and give (2 + 3 + 4) / 3 = 3; in the next case
    // the early 10 leaves no trace. With no samples kept, the answer is 0, not the NaN of 0 / 0.
    const FilterCase cases[] = {
        {3, {}, 0.0f},
        {3, {1.0f}, 1.0f}, // missing samples do not count as zeros
        {3, {1.0f, 2.0f}, 1.5f},
        {3, {1.0f, 2.0f, 3.0f, 4.0f}, 3.0f},
        {3, {10.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, 4.0f},
        {1, {7.0f, -2.0f}, -2.0f},
        {0, {5.0f, 6.0f}, 0.0f}, // keeps nothing
        {20, std::vector<float>(25, 0.5f), 0.5f},
    };
    for (const FilterCase& c : cases) {
        LowPassFilter filter(c.window);
        for (float s : c.samples) {
            filter.push_value(s);
        }
        EXPECT_FLOAT_EQ(c.expected, filter.get_value())
            << "window " << c.window << ", " << c.samples.size() << " samples";
    }
}

TEST(LowPassFilterTest, ClearStartsAfreshWithTheSameWindow)
{
    LowPassFilter filter(2);
    for (float s : {1.0f, 2.0f, 3.0f}) {
        filter.push_value(s);
    }
    // Three samples in a window of 2 have already pushed one out by now.
    filter.clear();
    EXPECT_FLOAT_EQ(0.0f, filter.get_value());
    filter.push_value(8.0f);
    EXPECT_FLOAT_EQ(8.0f, filter.get_value());
    for (float s : {2.0f, 4.0f}) {
        filter.push_value(s);
    }
    // (2 + 4) / 2 = 3: the 8 has dropped out, so the window is still 2.
    EXPECT_FLOAT_EQ(3.0f, filter.get_value());
}

} // namespace
