#pragma once

#include <string>

namespace ZYR {

// One exhaust system an engine can be fitted with, and what it does to the engine.
struct ExhaustType {
    std::string name;
    float power_ratio = 1.0f;
    float vibration_ratio = 1.0f;
    float cht_ratio = 1.0f;
    float egt_ratio = 1.0f;
};

} // namespace ZYR
