/*
 * Names the wheel positions; Tire::get_tire_id() numbers them in a different order.
 */
#pragma once

namespace ZYR {

enum TireType : int {
    TIRE_LEFT = 0,
    TIRE_RIGHT = 1,
    TIRE_FRONT = 2,
    TIRE_REAR = 3
};

} // namespace ZYR
