/*
 * Checks that random draws can be repeated from a seed, replaced by a scripted source and taken
 * without touching the shared sequence. The generator state is static and shared by the tests, so
 * each test seeds it or sets a source before relying on a value.
 */
#include <vector>

#include "CoreFixture.h"
#include "core/system/RandomFailure.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class RandomTest : public CoreFixture
{
protected:
    // Seeds first and then builds eight failures in a fixed order, because equal points need equal
    // draws in equal order.
    std::vector<float> failure_points(unsigned seed)
    {
        Random::seed(seed);
        TestSystem part(sim);
        std::vector<float> points;
        for (int i = 0; i < 8; ++i) {
            points.push_back(RandomFailure(part, 3000, 60000).get_expected_failure_h());
        }
        return points;
    }
};

} // namespace

TEST_F(RandomTest, SeedMakesFailurePointsRepeatable)
{
    const auto first = failure_points(1234);
    EXPECT_EQ(failure_points(1234), first);
    EXPECT_NE(failure_points(99), first);
    // The limits 3000 and 60000 are minutes, so the points lie from 50 hours up to, but not
    // including, 1000.
    for (float hours : first) {
        EXPECT_GE(hours, 50.0f);
        EXPECT_LT(hours, 1000.0f);
    }
}

TEST_F(RandomTest, ScriptedSourceAndRestore)
{
    Random::set_source([] { return 5u; });
    EXPECT_EQ(Random::draw(), 5u);
    // An empty source brings the seeded generator back.
    Random::set_source({});
    Random::seed(7);
    const unsigned a = Random::draw();
    Random::seed(7);
    EXPECT_EQ(Random::draw(), a);
}

TEST_F(RandomTest, SeededDrawIsFixedAndLeavesTheSharedSequenceAlone)
{
    Random::seed(7);
    Random::draw();
    const unsigned second_of_seven = Random::draw();
    Random::seed(7);
    // Sits between the seeding and two ordinary draws: had it consumed a value, the second of
    // those would no longer match second_of_seven.
    const unsigned fixed = Random::draw_seeded(1500);
    Random::draw();
    EXPECT_EQ(Random::draw(), second_of_seven) << "the seeded draw took nothing from the shared sequence";

    Random::set_source([] { return 5u; });
    EXPECT_EQ(Random::draw_seeded(1500), fixed) << "a test's source does not reach it";
    Random::set_source({});
    Random::seed(99);
    EXPECT_EQ(Random::draw_seeded(1500), fixed);
    EXPECT_NE(Random::draw_seeded(1501), fixed);
}
