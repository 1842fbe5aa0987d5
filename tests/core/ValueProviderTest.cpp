/*
 * Checks the small objects that supply a value or ratio on demand: constants, callables, a
 * maximum, a product and curve converters. The combining ones keep hold of their sources and work
 * out the result at each query, so changing a source changes the next answer. Sources are declared
 * before their users here, and so live longer.
 */
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/CompositeValueProvider.h"
#include "core/LambdaManifoldPressureProvider.h"
#include "core/LambdaMaxRatioRequest.h"
#include "core/LambdaRatioProvider.h"
#include "core/LambdaValueProvider.h"
#include "core/LambdaValueUpdater.h"
#include "core/MaxRatioProvider.h"
#include "core/RatioProvider.h"
#include "core/RatioToRatioProvider.h"
#include "core/RatioToValueProvider.h"
#include "core/ValueProvider.h"
#include "core/ValueToRatioProvider.h"
#include "core/ValueToValueProvider.h"

using namespace ZYR;

TEST(ValueProviderTest, ConstantsStoreUnchanged)
{
    ValueProvider zero;
    EXPECT_EQ(zero.get_valueprovider_value(), 0.0f);
    ValueProvider v(12.5f);
    EXPECT_EQ(v.get_valueprovider_value(), 12.5f);
    v.set_value(-3);
    EXPECT_EQ(v.get_valueprovider_value(), -3.0f);

    RatioProvider r;
    EXPECT_EQ(r.get_ratioprovider_value(), 0.0f);
    // A ratio above 1 is kept as given; the provider does not clamp it.
    r.set_ratio(1.5f);
    EXPECT_EQ(r.get_ratioprovider_value(), 1.5f);
}

// Building the providers calls nothing, and no result is cached: x changes after the first query
// and the second one sees it. Six queries therefore make exactly six calls.
TEST(ValueProviderTest, CallablesAreAskedAtEveryQuery)
{
    int calls = 0;
    float x = 1;
    LambdaValueProvider value([&] {
        ++calls;
        return x;
    });
    LambdaRatioProvider ratio([&] {
        ++calls;
        return x / 2;
    });
    LambdaManifoldPressureProvider map([&] {
        ++calls;
        return x * 10;
    });
    LambdaMaxRatioRequest request([&] {
        ++calls;
        return 1 - x;
    });
    LambdaValueUpdater updater([&](float dt) {
        ++calls;
        return static_cast<double>(dt) * x;
    });

    EXPECT_EQ(value.get_valueprovider_value(), 1.0f);
    x = 0.5f;
    EXPECT_EQ(value.get_valueprovider_value(), 0.5f);
    EXPECT_EQ(ratio.get_ratioprovider_value(), 0.25f);
    EXPECT_EQ(map.get_map(), 5.0f);
    EXPECT_EQ(request.get_max_allowed_ratio(), 0.5f);
    EXPECT_DOUBLE_EQ(updater.get_value_diff(4), 2.0);
    EXPECT_EQ(calls, 6);
}

// The search starts at 0, so an empty list or negative ratios alone give 0, while 1.5 passes
// without an upper limit. A NaN compares false with everything and must be skipped whether it
// comes first or last.
TEST(ValueProviderTest, MaxRatioStartsFromZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> ratios;
        float expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{-0.5f, -0.5f}, 0},
        {{0.2f, 0.7f}, 0.7f},
        {{0.7f, 0.2f}, 0.7f},
        {{nan, 0.3f}, 0.3f},
        {{0.3f, nan}, 0.3f},
        {{1.5f, 0.2f}, 1.5f},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<RatioProvider>> sources;
        MaxRatioProvider max;
        for (float r : c.ratios) {
            // Each source has its own heap object, so its address holds while the vector grows and
            // the provider can keep referring to it.
            sources.emplace_back(new RatioProvider());
            sources.back()->set_ratio(r);
            max.add_ratioprovider(*sources.back());
        }
        EXPECT_FLOAT_EQ(max.get_ratioprovider_value(), c.expected);
    }
}

TEST(ValueProviderTest, MaxRatioFollowsSourcesByReference)
{
    RatioProvider a;
    MaxRatioProvider max;
    max.add_ratioprovider(a);
    a.set_ratio(0.4f);
    EXPECT_FLOAT_EQ(max.get_ratioprovider_value(), 0.4f);
}

// Value terms alone make a product (every aircraft's plug-in forces are built so); ratio terms
// alone do not.
TEST(ValueProviderTest, CompositeNeedsAValueTerm)
{
    ValueProvider rpm(1000);
    RatioProvider throttle;
    throttle.set_ratio(0.5f);
    const Points rpm_curve = {{0, 0}, {2000, 2}};   // 1000 -> 1
    const Points throttle_curve = {{0, 0}, {1, 3}}; // 0.5 -> 1.5

    // Each term is its source put through its own curve, and the result is the product of the
    // terms. With rpm alone it is 1; the second value term multiplies that by 1.5.
    CompositeValueProvider values_only;
    values_only.add_valueprovider(rpm, rpm_curve);
    EXPECT_FLOAT_EQ(values_only.get_valueprovider_value(), 1.0f);
    ValueProvider second(1500); // 1.5
    values_only.add_valueprovider(second, rpm_curve);
    EXPECT_FLOAT_EQ(values_only.get_valueprovider_value(), 1.5f);

    // The throttle curve would give 1.5, but without a value term the result stays 0.
    CompositeValueProvider ratios_only;
    ratios_only.add_ratioprovider(throttle, throttle_curve);
    EXPECT_EQ(ratios_only.get_valueprovider_value(), 0.0f);

    CompositeValueProvider both;
    both.add_valueprovider(rpm, rpm_curve);
    both.add_ratioprovider(throttle, throttle_curve);
    EXPECT_FLOAT_EQ(both.get_valueprovider_value(), 1.5f);

    ValueProvider oat(20);
    both.add_valueprovider(oat, {{0, 2}, {40, 0}});     // 20 -> 1
    // The same source may be added again with another curve and counts as a further factor: 1 *
    // 1.5 * 1 * 4 = 6.
    both.add_ratioprovider(throttle, {{0, 4}, {1, 4}}); // 4
    EXPECT_FLOAT_EQ(both.get_valueprovider_value(), 6.0f);
    oat.set_value(40);
    EXPECT_EQ(both.get_valueprovider_value(), 0.0f); // one zero term zeroes the product

    CompositeValueProvider empty_curve;
    // An empty curve yields 0 and still counts as a term, so it zeroes the product whatever the
    // throttle gives.
    empty_curve.add_valueprovider(rpm, {});
    empty_curve.add_ratioprovider(throttle, throttle_curve);
    EXPECT_EQ(empty_curve.get_valueprovider_value(), 0.0f);
}

// Interpolated curves hold their end value outside their points, so 250 reads as 100 and gives 20.
// Polynomials have no such limits: with coefficients from the constant upwards, {1, 2} at -10
// gives 1 - 20 = -19.
TEST(ValueProviderTest, ConvertersPassSourceThroughCurve)
{
    ValueProvider value;
    RatioProvider ratio;
    auto v2r = ValueToRatioProvider::from_linear_interpolation(value, {{0, 0}, {100, 1}});
    auto v2v = ValueToValueProvider::from_linear_interpolation(value, {{0, 10}, {100, 20}});
    auto v2v_poly = ValueToValueProvider::from_polynomial_coefficients(value, {1, 2});
    auto r2v = RatioToValueProvider::from_linear_interpolation(ratio, {{0, 0}, {1, 2700}});
    auto r2v_poly = RatioToValueProvider::from_polynomial_coefficients(ratio, {0, 0, 4});
    auto r2r = RatioToRatioProvider::from_linear_interpolation(ratio, {{0, 1}, {1, 0}});

    struct Case {
        float value;
        float ratio;
        float v2r, v2v, v2v_poly, r2v, r2v_poly, r2r;
    };
    const Case cases[] = {
        {25, 0.5f, 0.25f, 12.5f, 51, 1350, 1, 0.5f},
        {-10, 0, 0, 10, -19, 0, 0, 1},
        {250, 1, 1, 20, 501, 2700, 4, 0},
        {3, 1.5f, 0.03f, 10.3f, 7, 2700, 9, 0}, // not clamped beyond the curve: polynomial gives 9
    };
    for (const auto& c : cases) {
        // The converters were built before these values were set, so they have to read their
        // source at each query.
        value.set_value(c.value);
        ratio.set_ratio(c.ratio);
        EXPECT_FLOAT_EQ(v2r->get_ratioprovider_value(), c.v2r);
        EXPECT_FLOAT_EQ(v2v->get_valueprovider_value(), c.v2v);
        EXPECT_FLOAT_EQ(v2v_poly->get_valueprovider_value(), c.v2v_poly);
        EXPECT_FLOAT_EQ(r2v->get_valueprovider_value(), c.r2v);
        EXPECT_FLOAT_EQ(r2v_poly->get_valueprovider_value(), c.r2v_poly);
        EXPECT_FLOAT_EQ(r2r->get_ratioprovider_value(), c.r2r);
    }
}

// The output may leave 0..1 if the curve does: halfway from -2 to 4 is 1, and the start of the
// curve gives -2. Code that needs a true ratio must limit it itself.
TEST(ValueProviderTest, RatioConverterIsNotClamped)
{
    RatioProvider ratio;
    ratio.set_ratio(0.5f);
    auto r2r = RatioToRatioProvider::from_linear_interpolation(ratio, {{0, -2}, {1, 4}});
    EXPECT_FLOAT_EQ(r2r->get_ratioprovider_value(), 1.0f);
    ratio.set_ratio(0);
    EXPECT_FLOAT_EQ(r2r->get_ratioprovider_value(), -2.0f);
}
