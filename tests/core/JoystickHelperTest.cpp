/*
 * Checks how a JoystickAxis is translated to the host's index in the mapped axis arrays, and the
 * two queries built on that index: whether an axis is bound and what its value is.
 */
#include "CoreFixture.h"
#include "core/system/JoystickHelper.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class JoystickHelperTest : public CoreFixture
{
protected:
    JoystickHelper joystick{sim};
};

const DataId kAvail = DataId::joystick_joy_mapped_axis_avail;
const DataId kValue = DataId::joystick_joy_mapped_axis_value;

} // namespace

TEST_F(JoystickHelperTest, HostIndexes)
{
    // Axis number, then host index. The indexes follow no order (5 gives 31, 6 gives 8), so each
    // pair is listed; 0, 18 and -4 have no host axis and give -1.
    const std::pair<int, int> table[] = {
        {0, -1}, {1, 9},  {2, 28}, {3, 29}, {4, 30},  {5, 31},  {6, 8},   {7, 24},  {8, 25},  {9, 6},
        {10, 7}, {11, 1}, {12, 3}, {13, 2}, {14, 39}, {15, 57}, {16, 58}, {17, 37}, {18, -1}, {-4, -1},
    };
    for (const auto& [axis, host] : table) {
        EXPECT_EQ(joystick.joystickaxis_to_int(static_cast<JoystickAxis>(axis)), host) << axis;
    }
}

TEST_F(JoystickHelperTest, BoundAxisIsActiveAndFollowed)
{
    // 100 elements cover the highest host index in the table, 58.
    sim.set_array(kAvail, std::vector<double>(100, 0.0));
    for (int axis = 1; axis <= 17; ++axis) {
        EXPECT_FALSE(joystick.is_axis_active(static_cast<JoystickAxis>(axis))) << axis;
    }

    // 37 is the host index of axis 17 in the table above.
    sim.set_value(kAvail, 37, 1);
    sim.set_value(kValue, 37, -0.25);
    EXPECT_TRUE(joystick.is_axis_active(JoystickAxis::nosewheel_tiller));
    EXPECT_FLOAT_EQ(joystick.get_axis_value(JoystickAxis::nosewheel_tiller), -0.25f);
    sim.set_value(kValue, 37, 0.6);
    EXPECT_FLOAT_EQ(joystick.get_axis_value(JoystickAxis::nosewheel_tiller), 0.6f);
    EXPECT_FALSE(joystick.is_axis_active(JoystickAxis::yaw));

    // Outside the table nothing is read: the element at index 0 does not count.
    sim.set_value(kAvail, 0, 1);
    sim.set_value(kValue, 0, 0.5);
    EXPECT_FALSE(joystick.is_axis_active(static_cast<JoystickAxis>(18)));
    EXPECT_EQ(joystick.get_axis_value(static_cast<JoystickAxis>(0)), 0.0f);

    // The 1 stored at element 37 no longer counts once the array itself is inactive.
    sim.set_active(kAvail, false);
    EXPECT_FALSE(joystick.is_axis_active(JoystickAxis::nosewheel_tiller));
}
