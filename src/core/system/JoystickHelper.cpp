/*
 * Translates an axis function into the host's number for it, then uses that number as the index
 * into two host arrays, one telling whether the axis is available and one holding its value.
 */
#include "core/system/JoystickHelper.h"

#include "host/ISimAdapter.h"

namespace ZYR {

JoystickHelper::JoystickHelper(const ISimAdapter& adapter)
    : m_adapter(adapter)
{
}

JoystickHelper::~JoystickHelper() = default;

int JoystickHelper::joystickaxis_to_int(JoystickAxis axis) const
{
    // There is no default label, so a compiler can warn when a new enumerator lacks a case; such a
    // value ends at the -1 below.
    switch (axis) {
        case JoystickAxis::mixture:
            return 9;
        case JoystickAxis::mixture_1:
            return 28;
        case JoystickAxis::mixture_2:
            return 29;
        case JoystickAxis::mixture_3:
            return 30;
        case JoystickAxis::mixture_4:
            return 31;
        case JoystickAxis::prop:
            return 8;
        case JoystickAxis::prop_1:
            return 24;
        case JoystickAxis::prop_2:
            return 25;
        case JoystickAxis::left_toe_brake:
            return 6;
        case JoystickAxis::right_toe_brake:
            return 7;
        case JoystickAxis::pitch:
            return 1;
        case JoystickAxis::yaw:
            return 3;
        case JoystickAxis::roll:
            return 2;
        case JoystickAxis::cowl_flaps:
            return 39;
        case JoystickAxis::cowl_flap_1:
            return 57;
        case JoystickAxis::cowl_flap_2:
            return 58;
        case JoystickAxis::nosewheel_tiller:
            return 37;
    }
    return -1;
}

bool JoystickHelper::is_axis_active(JoystickAxis axis) const
{
    const int index = joystickaxis_to_int(axis);
    // The -1 must not reach the adapter as an array index; an axis without a number counts as not
    // bound.
    if (index < 0) {
        return false;
    }
    return m_adapter.get_int(DataId::joystick_joy_mapped_axis_avail, index) > 0;
}

float JoystickHelper::get_axis_value(JoystickAxis axis) const
{
    const int index = joystickaxis_to_int(axis);
    // Zero can also be a genuine position, and the binding is not checked here, so callers that
    // need the difference ask is_axis_active() as well.
    if (index < 0) {
        return 0.0f;
    }
    return m_adapter.get_float(DataId::joystick_joy_mapped_axis_value, index);
}

} // namespace ZYR
