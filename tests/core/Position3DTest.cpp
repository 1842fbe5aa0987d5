/*
 * Checks a position with fixed coordinates and one that asks a callback which position to stand
 * for. Both serve as IPosition3D, so distances can be taken between the two kinds in either
 * direction. The callback version is read before and after the choice changes, to show that it
 * keeps no copy of the earlier answer.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/LambdaPosition3D.h"
#include "core/Position3D.h"

using namespace ZYR;

TEST(Position3DTest, DistanceIgnoresAttitudeAndIsSymmetric)
{
    struct Case {
        Position3D a;
        Position3D b;
        float distance;
    };
    // The first row differs by 3 and 4 on two axes and by 0 on the third, so the distance is 5
    // whatever the angles. In the last row 1e20 squared is 1e40, beyond the range of float.
    const Case cases[] = {
        {{1, 2, 3, 0, 0, 0}, {4, 6, 3, 90, 10, 5}, 5},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 180, 45, 45}, 0},
        {{-1, -2, -2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 3},
        {{0, 0, 0, 0, 0, 0}, {1e20f, 0, 0, 0, 0, 0}, 1e20f}, // squares summed in double, no overflow
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.a.get_distance_from(c.b), c.distance);
        EXPECT_FLOAT_EQ(c.b.get_distance_from(c.a), c.distance);
    }
}

TEST(Position3DTest, KeepsFieldsAndOwnsTag)
{
    // A writable array, so that overwriting it after construction shows whether the position kept
    // its own copy of the text.
    char tag[] = "Pilot seat";
    Position3D tagged(1, 2, 3, 4, 5, 6, tag);
    std::strcpy(tag, "changed");
    EXPECT_STREQ(tagged.get_tag(), "Pilot seat");
    EXPECT_FLOAT_EQ(tagged.x(), 1);
    EXPECT_FLOAT_EQ(tagged.y(), 2);
    EXPECT_FLOAT_EQ(tagged.z(), 3);
    EXPECT_FLOAT_EQ(tagged.heading(), 4);
    EXPECT_FLOAT_EQ(tagged.pitch(), 5);
    EXPECT_FLOAT_EQ(tagged.roll(), 6);

    Position3D untagged(0, 0, 0, 0, 0, 0);
    ASSERT_NE(untagged.get_tag(), nullptr);
    EXPECT_STREQ(untagged.get_tag(), "");
    EXPECT_STREQ(Position3D(0, 0, 0, 0, 0, 0, nullptr).get_tag(), "");
}

TEST(Position3DTest, LambdaFollowsCurrentChoice)
{
    Position3D first(1, 2, 3, 10, 20, 30, "first");
    Position3D second(4, 6, 3, 40, 50, 60, "second");
    bool use_second = false;
    // use_second is captured by reference, so flipping it redirects the next call on pos without
    // rebuilding it.
    LambdaPosition3D pos([&]() -> const IPosition3D* { return use_second ? &second : &first; });

    EXPECT_FLOAT_EQ(pos.x(), 1);
    EXPECT_FLOAT_EQ(pos.heading(), 10);
    EXPECT_STREQ(pos.get_tag(), "first");
    EXPECT_FLOAT_EQ(pos.get_distance_from(second), 5);
    use_second = true;
    EXPECT_FLOAT_EQ(pos.y(), 6);
    EXPECT_FLOAT_EQ(pos.z(), 3);
    EXPECT_FLOAT_EQ(pos.pitch(), 50);
    EXPECT_FLOAT_EQ(pos.roll(), 60);
    EXPECT_STREQ(pos.get_tag(), "second");
    EXPECT_FLOAT_EQ(pos.get_distance_from(first), 5);
    EXPECT_FLOAT_EQ(first.get_distance_from(pos), 5);
}
