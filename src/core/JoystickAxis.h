#pragma once

namespace ZYR {

// Joystick axis functions that parts can follow.
enum class JoystickAxis : int {
    mixture = 1,
    mixture_1 = 2,
    mixture_2 = 3,
    mixture_3 = 4,
    mixture_4 = 5,
    prop = 6,
    prop_1 = 7,
    prop_2 = 8,
    left_toe_brake = 9,
    right_toe_brake = 10,
    pitch = 11,
    yaw = 12,
    roll = 13,
    cowl_flaps = 14,
    cowl_flap_1 = 15,
    cowl_flap_2 = 16,
    nosewheel_tiller = 17,
};

} // namespace ZYR
