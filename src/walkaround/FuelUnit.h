#pragma once
#include <cstdint>

namespace ZYR {

// The unit tanks are shown and entered in; the model itself keeps kilograms.
enum class FuelUnit : std::int32_t {
    Kg = 0,
    Lbs = 1,
    Lt = 2,
    USG = 3
};

} // namespace ZYR
