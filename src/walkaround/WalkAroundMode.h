#pragma once
#include <cstdint>

namespace ZYR {

// The kinds of walk-around: the window's mode buttons call them "Preflight",
// "Postflight" and "Lights Check".
enum WalkAroundMode : std::int32_t {
    WALKAROUND_PREFLIGHT = 0,
    WALKAROUND_POSTFLIGHT = 1,
    WALKAROUND_LIGHTS_CHECK = 2
};

} // namespace ZYR
