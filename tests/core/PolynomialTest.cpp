/*
 * Checks polynomial evaluation, clamping of the input range and the building of a polynomial
 * through given points. Coefficients go in and come out lowest power first, so one table can
 * compare them by index and then check that the curve passes through its points.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/Polynomial.h"

using namespace ZYR;

TEST(PolynomialTest, EvaluatesWithAndWithoutRange)
{
    // Stands for 1 + 2x + 3x², so x = 4 gives 1 + 8 + 48 = 57.
    Polynomial p({1, 2, 3});
    EXPECT_FLOAT_EQ(p.get_y_value(1), 6);
    EXPECT_FLOAT_EQ(p.get_y_value(0), 1);
    EXPECT_FLOAT_EQ(p.get_y_value(4), 57);
    EXPECT_FLOAT_EQ(p.get_y_value(-2), 9);

    // The limit clamps x, not the result: 4 is evaluated as 1 and gives 6, -2 as 0 and gives 1.
    p.limit_x_range(0, 1);
    EXPECT_FLOAT_EQ(p.get_y_value(4), 6);
    EXPECT_FLOAT_EQ(p.get_y_value(-2), 1);
    EXPECT_FLOAT_EQ(p.get_y_value(0.5f), 2.75f);

    EXPECT_EQ(Polynomial(std::vector<double>{}).get_y_value(12), 0.0f);
    EXPECT_FLOAT_EQ(Polynomial(std::vector<double>{0.5, -1}).get_y_value(2), -1.5f);
}

TEST(PolynomialTest, LagrangeCoefficients)
{
    struct Case {
        Points points;
        std::vector<double> coefficients;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{3, 7}}, {7}},
        {{{0, 1}, {1, 3}}, {1, 2}},
        {{{0, 0}, {1, 1}, {2, 4}}, {0, 0, 1}},
        {{{2, 4}, {0, 0}, {1, 1}}, {0, 0, 1}}, // point order does not matter
        {{{-1, 2}, {0, 1}, {1, 2}, {2, 11}}, {1, -1, 1, 1}},
    };
    for (const auto& c : cases) {
        // from_lagrange returns a raw pointer, which the unique_ptr takes over and frees.
        std::unique_ptr<Polynomial> p(Polynomial::from_lagrange(c.points));
        const auto& got = p->get_coefficients();
        ASSERT_EQ(got.size(), c.coefficients.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.coefficients[i], 1e-9) << "coefficient " << i;
        }
        for (const Point& pt : c.points) {
            EXPECT_NEAR(p->get_y_value(pt.x), pt.y, 1e-5) << "passes through " << pt.x;
        }
    }
    std::unique_ptr<Polynomial> none(Polynomial::from_lagrange({}));
    EXPECT_EQ(none->get_y_value(5), 0.0f);
}

TEST(PolynomialTest, LagrangeSkipsPointsWithSameX)
{
    // The duplicate x is left out of each other's product instead of dividing by zero.
    std::unique_ptr<Polynomial> p(Polynomial::from_lagrange({{0, 1}, {0, 1}, {1, 3}}));
    for (double c : p->get_coefficients()) {
        EXPECT_TRUE(std::isfinite(c));
    }
}
