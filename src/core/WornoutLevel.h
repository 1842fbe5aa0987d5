#pragma once

namespace ZYR {

// The wear-out presets.
enum WornoutLevel : unsigned {
    WORNOUT_BRAND_NEW = 0,
    WORNOUT_PRIVATE_NEW = 1,
    WORNOUT_PRIVATE_OLD = 2,
    WORNOUT_FLYING_CLUB = 3,
};

} // namespace ZYR
