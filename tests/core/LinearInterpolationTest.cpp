/*
 * Checks a piecewise linear curve: points are sorted by x on construction, get_y_value
 * interpolates between neighbours and holds the end values outside the range, and invert builds a
 * new curve with x and y swapped.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/LinearInterpolation.h"

using namespace ZYR;

namespace {

struct CurveCase {
    const char* label;
    // In the order given to the constructor, which need not be sorted.
    Points points;
    std::vector<std::pair<float, float>> samples; // x, expected y
};

const Points kTriangle = {{0, 0}, {10, 10}, {20, 0}};

} // namespace

TEST(LinearInterpolationTest, EvaluatesTable)
{
    // For the repeated x, 5 falls in the pair (0,1)-(5,2) first and gives 2, while 7.5 lies
    // between (5,4) and (10,6) and gives 4 + 0.5 * 2 = 5.
    const std::vector<CurveCase> cases = {
        {"empty", {}, {{-5, 0}, {0, 0}, {1e6f, 0}}},
        {"one point", {{5, 2}}, {{0, 2}, {5, 2}, {100, 2}}},
        {"triangle", kTriangle, {{5, 5}, {15, 5}, {-3, 0}, {25, 0}, {10, 10}, {0, 0}, {20, 0}}},
        {"unordered input", {{20, 0}, {0, 0}, {10, 10}}, {{5, 5}, {15, 5}, {10, 10}, {-3, 0}}},
        {"partly ordered input", {{0, 0}, {20, 0}, {10, 10}}, {{5, 5}, {15, 5}, {10, 10}}},
        {"repeated x: first enclosing pair wins", {{0, 1}, {5, 2}, {5, 4}, {10, 6}}, {{5, 2}, {7.5f, 5}, {2.5f, 1.5f}}},
        {"descending y", {{0, 100}, {100, 0}}, {{25, 75}, {-1, 100}, {101, 0}}},
    };
    for (const auto& c : cases) {
        LinearInterpolation curve(c.points);
        for (const auto& [x, y] : c.samples) {
            EXPECT_FLOAT_EQ(curve.get_y_value(x), y) << c.label << " at x=" << x;
        }
    }
}

TEST(LinearInterpolationTest, EqualXGoesAfterStoredOnes)
{
    LinearInterpolation curve({{5, 4}, {0, 1}, {5, 2}, {10, 6}});
    const Points& p = curve.get_points();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, 0);
    EXPECT_FLOAT_EQ(p[1].y, 4); // the first given of the two x=5 points stays first
    EXPECT_FLOAT_EQ(p[2].y, 2);
    EXPECT_FLOAT_EQ(p[3].x, 10);
}

TEST(LinearInterpolationTest, NaNGivesZero)
{
    LinearInterpolation curve(kTriangle);
    // NaN compares false with every x, so no segment can hold it; the result must still be a
    // number.
    EXPECT_EQ(curve.get_y_value(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(LinearInterpolationTest, InvertSwapsAxesAndReorders)
{
    // The caller owns the curve that invert returns. The source is a temporary that is gone after
    // this statement, so the result must not depend on it.
    std::unique_ptr<LinearInterpolation> inverse(LinearInterpolation({{0, 0}, {10, 100}}).invert());
    EXPECT_FLOAT_EQ(inverse->get_y_value(50), 5);
    // The swapped points are (0,0) and (100,10), so 200 lies past the end and holds 10.
    EXPECT_FLOAT_EQ(inverse->get_y_value(200), 10);

    // A falling curve inverts into points that must be sorted again.
    std::unique_ptr<LinearInterpolation> falling(LinearInterpolation({{0, 10}, {10, 0}}).invert());
    // (10,0) and (0,10) sort to (0,10) and (10,0), which gives 10 - 2.5 = 7.5.
    EXPECT_FLOAT_EQ(falling->get_y_value(2.5f), 7.5f);
    EXPECT_FLOAT_EQ(falling->get_points().front().x, 0);

    std::unique_ptr<LinearInterpolation> empty(LinearInterpolation({}).invert());
    EXPECT_EQ(empty->get_y_value(3), 0.0f);
}
